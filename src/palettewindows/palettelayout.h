// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

namespace huebix {

// Where the palette windows' squares sit, in pixels of the client area. The windows are
// laid out in twips at 15 twips per pixel; edges are rounded to whole pixels.

inline constexpr int WebsafeSquareCount = 216;
inline constexpr int FailsafeSquareCount = 16;
inline constexpr int JavaScriptSquareCount = 140;

inline constexpr QSize WebsafeClientSize{756, 126};   // 11340 x 1890 twips
inline constexpr QSize FailsafeClientSize{756, 47};   // 11340 x 705 twips
inline constexpr QSize JavaScriptClientSize{117, 361}; // 1755 x 5415 twips

// Height of the sort toolbar, which is also the top of the first row of squares (420 twips).
inline constexpr int JavaScriptToolbarHeight = 28;

// Square i of 21 x 21 px: six blocks of 6 x 6 left to right for green 00..FF; inside a
// block red grows to the right and blue grows upward.
QRect websafeSquareRect(int index);

// Square i of the failsafe row, 47 px high. Left edges are 708 twips (47.2 px) apart,
// rounded to the nearest pixel; each square reaches one pixel past its right neighbour's
// left edge, so the squares overlap as the 720-twip labels do, and the last ends at 756.
QRect failsafeSquareRect(int index);

// Square i in column i mod 7 and row i div 7, 250 twips square; edges at the nearest
// pixel of 250 twips steps, so seven columns fill 117 px and twenty rows end at 361 px.
QRect javaScriptSquareRect(int index);

} // namespace huebix
