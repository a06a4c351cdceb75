// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <array>

namespace huebix {

// Hue in degrees 0..360 (0 for greys), the other two in percent 0..100. Each is one
// division of whole numbers, so a value exactly halfway between two whole numbers stays so.
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

struct Hsv {
    double hue = 0;
    double saturation = 0;
    double value = 0;
};

// HWB: hue in degrees 0..360 (0 for greys), whiteness and blackness in percent 0..100.
struct Hwb {
    double hue = 0;
    double whiteness = 0;
    double blackness = 0;
};

// Three sRGB channels 0..1 with the transfer curve applied, neither clamped nor rounded:
// what a colour written in another space stands for before it is shown in 8 bits.
using Channels = std::array<double, 3>;

// CIE L*a*b*: L 0..100, a and b unbounded around 0.
struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// OKLCH: L 0..1, chroma 0 and up, hue in degrees 0..360.
struct OkLch {
    double L = 0;
    double chroma = 0;
    double hue = 0;
};

// The sRGB transfer curve undone: a channel 0..255 as linear light 0..1.
double linearChannel(int channel);

// The sRGB transfer curve between linear light and the encoded value, both ways, extended
// to values below 0 and above 1 as CSS extends it (odd around zero).
double encodeChannel(double linearLight);
double decodeChannel(double encoded);

Hsl srgbToHsl(const Rgb& colour);
Hwb srgbToHwb(const Rgb& colour);
Hsv srgbToHsv(const Rgb& colour);

// CIE Lab relative to D50, the way CSS defines lab() for an sRGB colour: linear light,
// XYZ D65, Bradford adaptation to D50, then Lab against the D50 white.
Lab srgbToLabD50(const Rgb& colour);

// CIE Lab relative to D65 with no chromatic adaptation (the sRGB white is L 100, a = b = 0).
Lab srgbToLabD65(const Rgb& colour);

OkLch srgbToOkLch(const Rgb& colour);

// Display P3 (encoded with the sRGB curve), 0..1 for every sRGB colour.
Channels srgbToDisplayP3(const Rgb& colour);

// The way back, as CSS Color 4 converts each notation to sRGB: hue in degrees (any
// value, taken modulo a turn), percentages 0..100, OKLCH's L 0..1.
Channels hslToSrgb(double hue, double saturation, double lightness);
Channels hwbToSrgb(double hue, double whiteness, double blackness);
Channels hsvToSrgb(double hue, double saturation, double value);
Channels labD50ToSrgb(const Lab& lab);
Channels okLchToSrgb(const OkLch& lch);
Channels displayP3ToSrgb(const Channels& p3);

// WCAG 2.x relative luminance, 0 for black to 1 for white.
double relativeLuminance(const Rgb& colour);

// WCAG 2.x contrast ratio of two colours, 1 to 21, the same in either order.
double contrastRatio(const Rgb& first, const Rgb& second);

// CIEDE2000 colour difference with kL = kC = kH = 1.
double deltaE2000(const Lab& first, const Lab& second);

} // namespace huebix
