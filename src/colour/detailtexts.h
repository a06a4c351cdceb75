// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QString>

namespace huebix {

// A number rounded half away from zero to a number of decimals, with a point as the
// decimal sign whatever the locale, and "0" rather than "-0" (so -0.004 at 2 is "0.00").
QString fixedText(double value, int decimals);

// "#ffcc00": lower case, six digits.
QString cssHexText(const Rgb& colour);
// "rgb(255 204 0)".
QString cssRgbText(const Rgb& colour);
// "hsl(48 100% 50%)": whole numbers, a hue of 360 written 0, hue 0 for greys.
QString cssHslText(const Rgb& colour);
// "48° 100% 100%", rounded as hsl().
QString hsvText(const Rgb& colour);
// "lab(84.8 8.24 84.79)": Lab D50, L to 1 decimal, a and b to 2.
QString cssLabText(const Rgb& colour);
// "oklch(86.5% 0.1768 90.4)": L in percent to 1 decimal, C to 4, hue to 1; hue "none"
// when the chroma is below 0.00005.
QString cssOklchText(const Rgb& colour);
// "gold, ΔE 3.6" or "gold (exact)", with the program's preferred names for cyan and magenta.
QString nearestNameText(const Rgb& colour);

// The WCAG ratio cut (not rounded) to 2 decimals, as it is written and judged.
double truncatedContrast(const Rgb& first, const Rgb& second);
// "AAA" from 7, "AA" from 4.5, "AA large text" from 3, else "fails".
QString contrastVerdict(double ratio);
// "1.51:1, fails": the cut ratio and its verdict.
QString contrastText(const Rgb& first, const Rgb& second);

} // namespace huebix
