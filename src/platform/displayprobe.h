// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace huebix {

// True when a window system can be reached before any window is made: a Qt platform named
// in QT_QPA_PLATFORM, a Wayland display, or an X display that accepts a connection. Always
// true where the platform has one display of its own (Windows, macOS).
bool displayReachable();

// True when a clipboard manager runs on the X display (it owns CLIPBOARD_MANAGER): the
// program may then leave, and Qt hands the clipboard's content over to it on the way out.
bool clipboardManagerRunning();

} // namespace huebix
