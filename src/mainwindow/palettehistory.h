// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palette/palettedocument.h"

#include <QObject>
#include <functional>
#include <utility>

class QUndoStack;

namespace huebix {

// The undo history of the palette: one step per gesture of the user. The window edits the
// document as always and marks where a gesture starts and ends; the history compares the
// marks before and after and keeps the difference as one step. A drag of a scroll bar is one
// step, as is a run of key or page steps on one bar with less than a second between them;
// a name is one step from the moment its box gets the focus until it loses it or Enter is
// pressed. Undoing or redoing a step hands the marks to the window, which shows them as an
// edit shows them. The saved palette is the stack's clean state.
class PaletteHistory : public QObject {
    Q_OBJECT
public:
    // How a step joins the one before it.
    enum class Kind {
        Single,  // never joins: a Set, a pick, a paste, a drop, a name
        BarKeys, // joins a run of key or page steps on the same bar under a second apart
        BarDrag, // joins the steps of one drag of the same bar's thumb
    };

    // apply shows the marks as the palette, with mark as the one the step changed.
    using Apply = std::function<void(const PaletteMarks& marks, int mark)>;
    PaletteHistory(PaletteDocument& document, Apply apply, QObject* parent = nullptr);
    ~PaletteHistory() override;

    // The stack behind the Undo and Redo actions and the History window.
    QUndoStack* stack() const { return m_stack; }

    // Marks one gesture: until the returned guard goes, every change of the document is part of
    // one step. A gesture inside another is part of the outer one.
    class Gesture {
    public:
        explicit Gesture(PaletteHistory* history)
            : m_history(history)
        {
        }
        Gesture(Gesture&& other) noexcept
            : m_history(std::exchange(other.m_history, nullptr))
        {
        }
        Gesture(const Gesture&) = delete;
        Gesture& operator=(const Gesture&) = delete;
        Gesture& operator=(Gesture&&) = delete;
        ~Gesture()
        {
            if (m_history)
                m_history->endGesture();
        }

    private:
        PaletteHistory* m_history;
    };
    [[nodiscard]] Gesture gesture(Kind kind = Kind::Single);

    // A name box got the focus: the name typed from now on is one step.
    void beginNameEdit(int mark);
    // The name box lost the focus or Enter was pressed: the typed name becomes a step.
    void endNameEdit();
    // The thumb was let go: the next move starts a new step.
    void endDrag();

    // A palette filled afresh (New, Open, Import) starts a new history.
    void clear();
    // The palette was saved: this is the unchanged state.
    void setClean();
    // The palette has no saved state in the history (an import never saved).
    void resetClean();
    // Undo and redo; a name being typed becomes a step first.
    void undo();
    void redo();
    // Steps back or forward to index (0: before the first step).
    void setIndex(int index);

    // Milliseconds of a steady clock, for the one-second runs (tests set their own).
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

private:
    friend class PaletteStep;
    void endGesture();
    // Keeps the difference between the last step's marks and the document now as one step.
    void record(Kind kind);
    void apply(const PaletteMarks& marks, int mark);
    // The name edit under way, if any, becomes a step and starts again from here.
    void flushNameEdit();

    PaletteDocument& m_document;
    Apply m_apply;
    QUndoStack* m_stack = nullptr;
    std::function<qint64()> m_clock;

    // The marks after the last step: every step starts where the one before it ended, so
    // undoing them all gives back the palette as it was filled.
    PaletteMarks m_baseline;
    int m_gestureDepth = 0;
    Kind m_gestureKind = Kind::Single;
    bool m_applying = false;
    bool m_pushing = false;
    int m_nameMark = -1; // the name box being edited

    // The last step pushed, while it is the top of the stack and may still grow.
    struct Last {
        bool valid = false;
        Kind kind = Kind::Single;
        int mark = 0;
        int bar = -1;
        qint64 time = 0;
    } m_last;
    bool m_dragOpen = false;
};

} // namespace huebix
