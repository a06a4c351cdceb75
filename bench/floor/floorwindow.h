// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <memory>

// The floor window: the main window's controls (menus with shortcuts, a toolbar of eleven
// small pictures, six name boxes, option buttons, samples and labels, a 768-pixel bar, the
// format list, buttons, check boxes, three scroll bars, the value frame and a 200 ms timer)
// built with plain Qt Widgets, doing nothing else. Not shown yet.
std::unique_ptr<QMainWindow> makeFloorWindow();
