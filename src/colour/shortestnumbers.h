// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/colourspaces.h"
#include "colour/rgb.h"

#include <array>

namespace huebix {

// One number of a colour's text as it is written: units / 10^decimals, or the keyword
// "none" for a hue that does not count (a grey's).
struct WrittenNumber {
    long long units = 0;
    int decimals = 0;
    bool none = false;

    // The value a reader of the text gets: the division is rounded once, exactly as
    // reading the decimal text is, so the program tests what a style sheet will read.
    double value() const;
};

using WrittenNumbers = std::array<WrittenNumber, 3>;

// True when the channels rounded to 8 bits are the colour without clamping: each lies
// within half a level of its own, so the text stands for a colour inside sRGB. A channel
// within a ten-thousandth of a level of a half-way point does not count: readers that
// round ties differently, or order their arithmetic differently, could land on either side
// (214° 87.4% 84.3% is 1e-6 of a level above 108.5 in exact arithmetic).
bool roundsTo(const Channels& channels, const Rgb& colour);

// The three numbers of each notation for a colour, each with the fewest decimals such that
// the text, read back by the notation's own rules and rounded to 8 bits, is the colour
// again. Hues are in degrees (a full turn written 0), percentages 0..100.
WrittenNumbers hslNumbers(const Rgb& colour);       // hue (none for greys), S %, L %
WrittenNumbers hwbNumbers(const Rgb& colour);       // hue (none for greys), W %, B %
WrittenNumbers hsvNumbers(const Rgb& colour);       // hue (0 for greys), S %, V %
WrittenNumbers labNumbers(const Rgb& colour);       // L, a, b of Lab D50
WrittenNumbers okLchNumbers(const Rgb& colour);     // L %, C, hue (none for greys)
WrittenNumbers displayP3Numbers(const Rgb& colour); // r, g, b 0..1

// The Lab D50 values as the lab() text writes them.
Lab writtenLab(const Rgb& colour);

} // namespace huebix
