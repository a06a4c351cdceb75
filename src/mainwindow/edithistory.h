// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/palettehistory.h"

#include <QObject>
#include <QPointer>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace huebix {

class EditingPanel;
class FrmHistory;
class MarksRow;

// The Edit menu's history: Undo, Redo and History..., the History window, and the gestures of
// the editing controls that make one step each (a Set, a drag, a name being typed).
class EditHistory : public QObject {
    Q_OBJECT
public:
    // apply shows the marks an undo or redo brings back; window owns this and the actions.
    EditHistory(PaletteDocument& document, PaletteHistory::Apply apply, QWidget* window);
    ~EditHistory() override;

    // The palette's steps.
    PaletteHistory& steps() { return *m_steps; }
    // Adds a separator, Undo (Ctrl+Z), Redo (Ctrl+Y, Ctrl+Shift+Z) and History... to the menu.
    void addToEditMenu(QMenu* edit);
    // Makes a Set one step, ends a step at the end of a drag, and a name's step at Enter or
    // when its box loses the focus.
    void follow(EditingPanel& editing, MarksRow& marks);
    // Opens the History window, or brings it forward.
    void showWindow();
    // The History window while it is open.
    FrmHistory* window() const;

private:
    QWidget* m_owner;
    PaletteHistory* m_steps;
    std::optional<PaletteHistory::Gesture> m_set; // while Set puts typed values on the bars
    QPointer<FrmHistory> m_window;
};

} // namespace huebix
