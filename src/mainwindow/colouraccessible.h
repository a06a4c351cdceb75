// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace huebix {

// Installs, once, the screen-reader interfaces of the colour bar and the colour samples:
// both are named with the colour they show, the bar is a slider over its cells.
void installColourAccessibility();

} // namespace huebix
