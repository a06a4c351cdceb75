// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace huebix {

class ColourSquareGrid;

// Installs, once, the screen-reader interface of a colour-square grid: every square is an
// accessible button named by its tooltip, whose press action does what a click does.
void installColourSquareAccessibility();

// Tells a screen reader the focus ring is now on a square.
void notifySquareFocused(ColourSquareGrid* grid, int index);
// Tells a screen reader a square's name (its tooltip) changed.
void notifySquareRenamed(ColourSquareGrid* grid, int index);

} // namespace huebix
