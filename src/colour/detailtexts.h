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
// The notations below write each colour with the fewest decimals that give it back: the
// text read as CSS Color 4 reads it (HSV by the usual conversion), clamped and rounded to
// 8 bits, is the colour. Whole numbers where they suffice; a grey's hue is "none".
// "hsl(48 100% 50%)", "hsl(none 0% 49.8%)".
QString cssHslText(const Rgb& colour);
// "hwb(48 0% 0%)".
QString cssHwbText(const Rgb& colour);
// "48° 100% 100%"; a grey's hue is 0°.
QString hsvText(const Rgb& colour);
// "lab(84.8 8.2 84.8)": Lab D50.
QString cssLabText(const Rgb& colour);
// "oklch(86.5% 0.177 90.4)": L in percent.
QString cssOklchText(const Rgb& colour);
// "color(display-p3 0.965 0.804 0.263)".
QString cssDisplayP3Text(const Rgb& colour);
// "gold, ΔE 3.6" or "gold (exact)": the nearest CSS named colour by CIEDE2000 on the
// lab() texts' values, with the program's preferred names for cyan, magenta and gray.
QString nearestNameText(const Rgb& colour);

// The WCAG ratio cut (not rounded) to 2 decimals, as it is written and judged.
double truncatedContrast(const Rgb& first, const Rgb& second);
// "AAA" from 7, "AA" from 4.5, "AA large text" from 3, else "fails".
QString contrastVerdict(double ratio);
// "1.51:1, fails": the cut ratio and its verdict.
QString contrastText(const Rgb& first, const Rgb& second);

} // namespace huebix
