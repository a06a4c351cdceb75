// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace huebix {

// What a window manager's frame (title bar and borders) takes around a window that has not
// been shown yet; a shown window's own frame is used where the window system reports it.
inline constexpr QMargins AssumedWindowFrame{4, 30, 4, 4};

// The part of the screen a window opens on that its client area may fill: the screen's
// available area (without panels), less the window frame. The screen is that of the
// window's owner, or of the window itself when it has none.
QRect clientRoom(const QWidget* window);

// Makes a window of fixed size whole on its screen. A window that is larger than its room
// shows its contents in a scroll area sized to the room, so every control stays reachable
// with the keyboard order unchanged; a window of colour squares only (no layout, no
// central widget) is shrunk instead, its squares with it. Returns true when it changed the
// window. Call it once the window has its final size.
bool fitWindowToRoom(QWidget* window);

// Moves a top-level window whose frame reaches past the available area of its screen back
// inside, as far as its size allows.
void keepWindowOnScreen(QWidget* window);

} // namespace huebix
