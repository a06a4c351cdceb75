// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/palettestep.h"

#include "mainwindow/palettehistory.h"

namespace huebix {

StepChange describeChange(const PaletteMarks& before, const PaletteMarks& after)
{
    int colourMark = -1;
    int colourMarks = 0;
    int nameMark = -1;
    int nameMarks = 0;
    for (int i = 0; i < MarkCount; ++i) {
        const auto m = static_cast<size_t>(i);
        if (before.colours[m] != after.colours[m]) {
            if (colourMark == -1)
                colourMark = i;
            ++colourMarks;
        }
        if (before.names[m] != after.names[m]) {
            if (nameMark == -1)
                nameMark = i;
            ++nameMarks;
        }
    }
    StepChange change;
    if (colourMark != -1) {
        // A colour change may also turn "Not JavaScript colour" names back: the colour is the step.
        change.mark = colourMark;
        change.text = QStringLiteral("Colour of Mark %1").arg(colourMark + 1);
        const Rgb a = before.colours[static_cast<size_t>(colourMark)];
        const Rgb b = after.colours[static_cast<size_t>(colourMark)];
        const int changedChannels = int(a.red != b.red) + int(a.green != b.green) + int(a.blue != b.blue);
        if (colourMarks == 1 && changedChannels == 1)
            change.bar = a.red != b.red ? 0 : a.green != b.green ? 1 : 2;
        if (colourMarks > 1)
            change.text = QStringLiteral("Colours of the Marks");
    } else if (nameMark != -1) {
        change.mark = nameMark;
        change.text = nameMarks == 1 ? QStringLiteral("Name of Mark %1").arg(nameMark + 1)
                                     : QStringLiteral("Names of the Marks");
    }
    return change;
}

PaletteStep::PaletteStep(PaletteHistory& history, const StepChange& change, const PaletteMarks& before,
                         const PaletteMarks& after, bool joinable, bool joinsPrevious)
    : m_history(history)
    , m_before(before)
    , m_after(after)
    , m_mark(change.mark)
    , m_joinable(joinable)
    , m_joinsPrevious(joinsPrevious)
{
    setText(change.text);
}

bool PaletteStep::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const PaletteStep*>(other);
    if (!next->m_joinsPrevious)
        return false;
    m_after = next->m_after;
    setObsolete(m_after == m_before);
    return true;
}

void PaletteStep::undo()
{
    m_history.apply(m_before, m_mark);
}

void PaletteStep::redo()
{
    if (m_shown) {
        m_shown = false;
        return;
    }
    m_history.apply(m_after, m_mark);
}

} // namespace huebix
