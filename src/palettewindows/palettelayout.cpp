// SPDX-License-Identifier: GPL-3.0-or-later
#include "palettewindows/palettelayout.h"

namespace huebix {

namespace {

// Twips to the nearest whole pixel (all values here are positive).
int twipsToPixels(int twips)
{
    return (twips * 2 + 15) / 30;
}

} // namespace

QRect websafeSquareRect(int index)
{
    constexpr int side = 21; // 315 twips
    const int red = index / 36;
    const int green = (index / 6) % 6;
    const int blue = index % 6;
    return QRect(side * (6 * green + red), side * (5 - blue), side, side);
}

QRect failsafeSquareRect(int index)
{
    const int left = twipsToPixels(708 * index);
    const int right = index + 1 < FailsafeSquareCount ? twipsToPixels(708 * (index + 1)) + 1
                                                      : FailsafeClientSize.width();
    return QRect(left, 0, right - left, FailsafeClientSize.height());
}

QRect javaScriptSquareRect(int index)
{
    constexpr int side = 250;
    const int column = index % 7;
    const int row = index / 7;
    const int left = twipsToPixels(side * column);
    const int right = twipsToPixels(side * (column + 1));
    const int top = JavaScriptToolbarHeight + twipsToPixels(side * row);
    const int bottom = JavaScriptToolbarHeight + twipsToPixels(side * (row + 1));
    return QRect(left, top, right - left, bottom - top);
}

} // namespace huebix
