// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palette/palettestate.h"

#include <QObject>

namespace huebix {

// The six marks as one value: what an undo step keeps before and after an edit.
struct PaletteMarks {
    MarkColourTable colours{};
    MarkNameTable names{};
    friend bool operator==(const PaletteMarks&, const PaletteMarks&) = default;
};

// The palette the user is working on: six marks (colour and name), the selected mark, the
// file it came from with the stamp of its bytes, and whether it differs from what was last
// opened or saved. It is the one place the palette is kept: the window shows it and sends
// every edit here, and the file commands, the reports and the copier read it. Every setter
// signals only on a real change.
class PaletteDocument : public QObject {
    Q_OBJECT
public:
    explicit PaletteDocument(QObject* parent = nullptr);

    // The state the palette file reader and writer work on (snapshot, loaded marks, file).
    const PaletteState& state() const { return m_state; }
    // The same, for the reader to fill loadedColours and loadedNames.
    PaletteState& fileState() { return m_state; }

    Rgb colour(int mark) const { return m_state.markColours.at(static_cast<size_t>(mark)); }
    QString name(int mark) const { return m_names.at(static_cast<size_t>(mark)); }
    const MarkColourTable& colours() const { return m_state.markColours; }
    const MarkNameTable& names() const { return m_names; }
    PaletteMarks marks() const { return {m_state.markColours, m_names}; }
    int selectedMark() const { return m_state.selectedMark; }
    Rgb selectedColour() const { return colour(m_state.selectedMark); }
    const QString& filePath() const { return m_state.paletteFilePath; }
    const FileStamp& fileStamp() const { return m_state.paletteFileStamp; }
    // True while the palette has no file of its own: Save asks for one.
    bool isUntitled() const { return m_untitled; }
    // True when a colour or a name differs from the palette as last opened or saved (the two
    // placeholder names count as equal), or when it came from elsewhere and was never saved.
    bool isChanged() const;

    // Edits of one mark.
    void setColour(int mark, Rgb colour);
    void setName(int mark, const QString& name);
    // Every mark at once (an undo or redo); only the marks that differ signal.
    void setMarks(const PaletteMarks& marks);
    void selectMark(int mark);
    // The colour held by Copy Colour for Paste Colour.
    Rgb copiedColour() const { return m_state.copiedColour; }
    void setCopiedColour(Rgb colour) { m_state.copiedColour = colour; }

    // Loads the six default marks into loadedColours and loadedNames.
    void resetToDefaults();
    // The loaded marks become the palette and its saved snapshot; mark 0 is selected.
    // unsaved: the marks came from another program's file and count as changed until saved.
    void fillFromLoaded(bool unsaved = false);
    // The palette's file and the stamp of its bytes; an empty path makes it untitled.
    void setFile(const QString& path, const FileStamp& stamp);
    // Only the name the window shows: untitled or not, the path and stamp stay.
    void setUntitled(bool untitled) { m_untitled = untitled; }
    // Writes the palette to path (the body of Save and Save As); on success the snapshot is
    // renewed and the palette counts as unchanged, on failure nothing changes.
    bool writeTo(const QString& path, const QString& customFormat);

signals:
    // Emitted when a mark's colour changes, by an edit, an undo or a fill.
    void colourChanged(int mark);
    // Emitted when a mark's name changes, by an edit, an undo or a fill.
    void nameChanged(int mark);
    // Emitted when another mark is selected.
    void selectedMarkChanged(int mark);
    // Emitted when the changed state turns.
    void changedStateChanged(bool changed);

private:
    // Signals changedStateChanged when isChanged() differs from what it last said.
    void noteChangedState();

    PaletteState m_state;
    MarkNameTable m_names;
    bool m_neverSaved = false;
    bool m_untitled = true;
    bool m_changed = false;
};

} // namespace huebix
