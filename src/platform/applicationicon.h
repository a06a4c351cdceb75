// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace huebix {

// The application icon at the sizes an X11 window carries (16, 24, 32 and 48 pixels), the
// picture at ":/app/huebix.svg" as drawn when the program was built. QIcon's own SVG engine
// would load its plugin and read the picture afresh for every size while the window is made.
QIcon applicationIcon();

// Gives the program's windows the application icon once the first of them has been
// painted: the icon is drawn and handed to the window system just after the first frame,
// which does not show it, instead of before it. Call once, before the first window shows.
void setApplicationIconAfterFirstPaint();

} // namespace huebix
