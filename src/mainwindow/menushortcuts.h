// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace huebix {

// Keeps the keys of a window's commands for those commands whichever control of the window
// has the focus. A text box claims some keys for editing first (Ctrl+E moves to the end of
// the line on X11); the keys the menus show for a command are not taken so.
class MenuShortcutKeeper final : public QObject {
    Q_OBJECT
public:
    // Watches the key events of window's controls for as long as window lives.
    explicit MenuShortcutKeeper(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isCommandKey(const QKeySequence& key) const;

    QWidget* m_window;
};

} // namespace huebix
