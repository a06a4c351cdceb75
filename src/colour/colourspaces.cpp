// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colourspaces.h"

#include "platform/sharedlibrary.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace huebix {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

Vector times(const Matrix& m, const Vector& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// Linear sRGB to XYZ D65 and the Bradford adaptation D65 to D50, as the CSS Color 4 sample
// code writes them (https://www.w3.org/TR/css-color-4/#color-conversion-code), so lab()
// texts agree with what browsers compute to the last written digit.
const Matrix SrgbToXyzD65 = {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
const Matrix BradfordD65ToD50 = {{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
// The white points from their chromaticities, as CSS Color 4 gives them.
const cmsCIEXYZ WhiteD50 = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
const cmsCIEXYZ WhiteD65 = {0.3127 / 0.3290, 1.0, (1.0 - 0.3127 - 0.3290) / 0.3290};

// OKLab from linear sRGB: the two matrices Björn Ottosson published with the space,
// "A perceptual color space for image processing" (2020), https://bottosson.github.io/posts/oklab/
const Matrix LinearSrgbToLms = {{
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
}};
const Matrix LmsToOkLab = {{
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
}};

const std::array<double, 256>& linearTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            t[static_cast<size_t>(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

Vector linear(const Rgb& c)
{
    return {linearChannel(c.red), linearChannel(c.green), linearChannel(c.blue)};
}

// The two functions of Little CMS the program uses, resolved on first use; both null when
// the library cannot be loaded.
struct LittleCms {
    decltype(&cmsXYZ2Lab) xyzToLab = nullptr;
    decltype(&cmsCIE2000DeltaE) deltaE2000 = nullptr;
};

const LittleCms& littleCms()
{
    static const LittleCms functions = [] {
        static SharedLibrary library(QStringLiteral("lcms2"), 2);
        LittleCms f;
        f.xyzToLab = library.resolve<decltype(&cmsXYZ2Lab)>("cmsXYZ2Lab");
        f.deltaE2000 = library.resolve<decltype(&cmsCIE2000DeltaE)>("cmsCIE2000DeltaE");
        if (!f.xyzToLab || !f.deltaE2000) {
            qWarning("Little CMS could not be loaded: %s", qPrintable(library.errorString()));
            return LittleCms{};
        }
        return f;
    }();
    return functions;
}

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

Lab labOf(const Vector& xyz, const cmsCIEXYZ& white)
{
    const auto xyzToLab = littleCms().xyzToLab;
    if (!xyzToLab)
        return {NotANumber, NotANumber, NotANumber};
    const cmsCIEXYZ in = {xyz[0], xyz[1], xyz[2]};
    cmsCIELab out;
    xyzToLab(&white, &out, &in);
    return {out.L, out.a, out.b};
}

// The hue in degrees, shared by HSL and HSV. sixths is the hue in sixths of a turn times
// the channel range, a whole number 0..6 * range.
double hueDegrees(const Rgb& c)
{
    const int high = std::max({c.red, c.green, c.blue});
    const int low = std::min({c.red, c.green, c.blue});
    const int range = high - low;
    if (range == 0)
        return 0;
    int sixths = 0;
    if (high == c.red)
        sixths = c.green - c.blue + (c.green < c.blue ? 6 * range : 0);
    else if (high == c.green)
        sixths = c.blue - c.red + 2 * range;
    else
        sixths = c.red - c.green + 4 * range;
    return 60.0 * sixths / range;
}

} // namespace

double linearChannel(int channel)
{
    return linearTable()[static_cast<size_t>(std::clamp(channel, 0, 255))];
}

Hsl srgbToHsl(const Rgb& c)
{
    const int high = std::max({c.red, c.green, c.blue});
    const int low = std::min({c.red, c.green, c.blue});
    const int range = high - low;
    // 1 - |2L - 1| in channel units; zero only for black and white, which have no range.
    const int span = 255 - std::abs(high + low - 255);
    return {hueDegrees(c), span == 0 ? 0.0 : 100.0 * range / span, 100.0 * (high + low) / 510.0};
}

Hsv srgbToHsv(const Rgb& c)
{
    const int high = std::max({c.red, c.green, c.blue});
    const int low = std::min({c.red, c.green, c.blue});
    return {hueDegrees(c), high == 0 ? 0.0 : 100.0 * (high - low) / high, 100.0 * high / 255.0};
}

Lab srgbToLabD50(const Rgb& colour)
{
    return labOf(times(BradfordD65ToD50, times(SrgbToXyzD65, linear(colour))), WhiteD50);
}

Lab srgbToLabD65(const Rgb& colour)
{
    return labOf(times(SrgbToXyzD65, linear(colour)), WhiteD65);
}

OkLch srgbToOkLch(const Rgb& colour)
{
    Vector lms = times(LinearSrgbToLms, linear(colour));
    for (double& v : lms)
        v = std::cbrt(v);
    const Vector lab = times(LmsToOkLab, lms);
    const double chroma = std::hypot(lab[1], lab[2]);
    double hue = std::atan2(lab[2], lab[1]) * 180.0 / std::numbers::pi;
    if (hue < 0)
        hue += 360.0;
    return {lab[0], chroma, hue};
}

double relativeLuminance(const Rgb& c)
{
    // WCAG 2.x gives 0.03928 as the threshold of the curve; no 8-bit channel lies between it
    // and sRGB's 0.04045, so the sRGB table serves both.
    return 0.2126 * linearChannel(c.red) + 0.7152 * linearChannel(c.green) + 0.0722 * linearChannel(c.blue);
}

double contrastRatio(const Rgb& first, const Rgb& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double deltaE2000(const Lab& first, const Lab& second)
{
    const auto difference = littleCms().deltaE2000;
    if (!difference)
        return NotANumber;
    const cmsCIELab a = {first.L, first.a, first.b};
    const cmsCIELab b = {second.L, second.a, second.b};
    return difference(&a, &b, 1.0, 1.0, 1.0);
}

} // namespace huebix
