// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QUndoStack;
class QUndoView;

namespace huebix {

// The History window: the palette's steps, each with a swatch of the colour it left and its
// text, the palette as filled first. Clicking a row goes back or forward to that point.
// Modeless; Escape closes it.
class FrmHistory : public QWidget {
    Q_OBJECT
public:
    // A window of its own, as the palette windows are; the main window closes it.
    explicit FrmHistory(QUndoStack* stack, QWidget* parent = nullptr);

    QUndoView* view() const { return m_view; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QUndoView* m_view = nullptr;
};

} // namespace huebix
