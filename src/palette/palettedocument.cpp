// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/palettedocument.h"

#include "palette/palettefile.h"

namespace huebix {

PaletteDocument::PaletteDocument(QObject* parent)
    : QObject(parent)
{
}

bool PaletteDocument::isChanged() const
{
    return m_neverSaved || huebix::isPaletteChanged(m_state, m_names);
}

void PaletteDocument::noteChangedState()
{
    const bool changed = isChanged();
    if (changed == m_changed)
        return;
    m_changed = changed;
    emit changedStateChanged(changed);
}

void PaletteDocument::setColour(int mark, Rgb colour)
{
    Rgb& held = m_state.markColours.at(static_cast<size_t>(mark));
    if (held == colour)
        return;
    held = colour;
    emit colourChanged(mark);
    noteChangedState();
}

void PaletteDocument::setName(int mark, const QString& name)
{
    QString& held = m_names.at(static_cast<size_t>(mark));
    if (held == name)
        return;
    held = name;
    emit nameChanged(mark);
    noteChangedState();
}

void PaletteDocument::setMarks(const PaletteMarks& marks)
{
    for (int i = 0; i < MarkCount; ++i) {
        const auto m = static_cast<size_t>(i);
        setName(i, marks.names[m]);
        setColour(i, marks.colours[m]);
    }
}

void PaletteDocument::selectMark(int mark)
{
    if (mark == m_state.selectedMark)
        return;
    m_state.selectedMark = static_cast<qint16>(mark);
    emit selectedMarkChanged(mark);
}

void PaletteDocument::resetToDefaults()
{
    huebix::resetColourMarks(m_state);
}

void PaletteDocument::fillFromLoaded(bool unsaved)
{
    m_state.savedColours = m_state.loadedColours;
    m_state.savedNames = m_state.loadedNames;
    m_neverSaved = unsaved;
    // From the last mark to the first, as the marks have always been filled.
    for (int i = MarkCount - 1; i >= 0; --i) {
        const auto m = static_cast<size_t>(i);
        setName(i, m_state.loadedNames[m]);
        setColour(i, m_state.loadedColours[m]);
    }
    selectMark(0);
    noteChangedState();
}

void PaletteDocument::setFile(const QString& path, const FileStamp& stamp)
{
    m_state.paletteFilePath = path;
    m_state.paletteFileStamp = stamp;
}

bool PaletteDocument::writeTo(const QString& path, const QString& customFormat)
{
    if (!writePaletteFile(path, m_names, m_state, customFormat))
        return false;
    m_neverSaved = false;
    noteChangedState();
    return true;
}

} // namespace huebix
