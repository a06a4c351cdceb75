// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QString>
#include <span>
#include <utility>
#include <vector>

namespace huebix {

// The colour-vision deficiencies the Colour Details window shows the marks with.
enum class ColourVision { Protanopia, Deuteranopia, Tritanopia, Achromatopsia };
constexpr int ColourVisionCount = 4;

// The colour as seen with the deficiency: for the three dichromacies the matrices of
// Machado, Oliveira and Fernandes (2009) at severity 1.0 applied to linear sRGB, as the
// browsers' developer tools simulate them; for achromatopsia the grey of the same relative
// luminance. Rounded to 8 bits.
Rgb simulateColourVision(const Rgb& colour, ColourVision vision);

// Two colours this close by CIEDE2000 (on Lab D50) are taken as looking alike.
constexpr double LookAlikeDeltaE = 10.0;

// The pairs of colours (indexes, first < second) that are told apart in full vision but
// look alike with the deficiency, in order.
std::vector<std::pair<int, int>> lookAlikePairs(std::span<const Rgb> colours, ColourVision vision);

// "Marks 2 and 3 look alike", "Marks 1, 2 and 4 look alike; marks 3 and 6 look alike"
// (marks counted from 1, marks joined through a shared one in one group), or "No marks
// look alike".
QString lookAlikeText(const std::vector<std::pair<int, int>>& pairs);

} // namespace huebix
