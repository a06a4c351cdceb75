// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palette/palettedocument.h"

#include <QUndoCommand>

namespace huebix {

class PaletteHistory;

// What one step changed: its text ("Colour of Mark 1"), the mark it is about and, when only
// one channel of that mark's colour changed, that channel's bar (0 red, 1 green, 2 blue).
struct StepChange {
    QString text;
    int mark = 0;
    int bar = -1;
};
StepChange describeChange(const PaletteMarks& before, const PaletteMarks& after);

// One step of the palette's history: the marks before and after one gesture of the user.
class PaletteStep : public QUndoCommand {
public:
    // The id shared by the steps that can join the one before them.
    static constexpr int JoiningId = 26;

    // joinable: a bar step that a later one may join; joinsPrevious: this one joins the step
    // before it. The document already shows after: the first redo does nothing.
    PaletteStep(PaletteHistory& history, const StepChange& change, const PaletteMarks& before,
                const PaletteMarks& after, bool joinable, bool joinsPrevious);

    int id() const override { return m_joinable ? JoiningId : -1; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

    // The mark the step is about, and its colour after the step (the History window's swatch).
    int mark() const { return m_mark; }
    Rgb colourAfter() const { return m_after.colours.at(static_cast<size_t>(m_mark)); }

private:
    PaletteHistory& m_history;
    PaletteMarks m_before;
    PaletteMarks m_after;
    int m_mark;
    bool m_joinable;
    bool m_joinsPrevious;
    bool m_shown = true; // the document shows after already
};

} // namespace huebix
