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

// Their inverses, as the same sample code gives them: XYZ D65 to linear sRGB and the
// Bradford adaptation back from D50.
const Matrix XyzD65ToSrgb = {{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};
const Matrix BradfordD50ToD65 = {{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};

// Display P3: the P3 primaries with the D65 white and the sRGB transfer curve.
const Matrix P3ToXyzD65 = {{
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0.0, 32229.0 / 714400, 5220557.0 / 5000800},
}};
const Matrix XyzD65ToP3 = {{
    {446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
    {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
    {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415},
}};

// OKLab from XYZ D65 and back with the matrices recalculated for CSS Color 4, as browsers
// use them; Björn Ottosson's 2020 matrices from linear sRGB differ in the last digit of
// some hues.
const Matrix XyzToLms = {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
const Matrix LmsToOkLab = {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
const Matrix LmsToXyz = {{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
const Matrix OkLabToLms = {{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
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

// Lab's companding: the cube root above the CIE's epsilon, a straight line below it.
constexpr double LabEpsilon = 216.0 / 24389;
constexpr double LabKappa = 24389.0 / 27;

Channels encoded(const Vector& linearLight)
{
    return {encodeChannel(linearLight[0]), encodeChannel(linearLight[1]), encodeChannel(linearLight[2])};
}

// A CSS hue in degrees as a fraction of a turn in [0, 1) times n.
double turnParts(double hue, double n)
{
    double h = std::fmod(hue, 360.0);
    if (h < 0)
        h += 360.0;
    return h / 360.0 * n;
}

} // namespace

double encodeChannel(double linearLight)
{
    // Odd around zero, as CSS extends the curve to values outside 0..1.
    const double magnitude = std::abs(linearLight);
    const double v = magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055;
    return std::copysign(v, linearLight);
}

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
    Vector lms = times(XyzToLms, times(SrgbToXyzD65, linear(colour)));
    for (double& v : lms)
        v = std::cbrt(v);
    const Vector lab = times(LmsToOkLab, lms);
    const double chroma = std::hypot(lab[1], lab[2]);
    double hue = std::atan2(lab[2], lab[1]) * 180.0 / std::numbers::pi;
    if (hue < 0)
        hue += 360.0;
    return {lab[0], chroma, hue};
}

Hwb srgbToHwb(const Rgb& c)
{
    const int high = std::max({c.red, c.green, c.blue});
    const int low = std::min({c.red, c.green, c.blue});
    return {hueDegrees(c), 100.0 * low / 255.0, 100.0 * (255 - high) / 255.0};
}

Channels srgbToDisplayP3(const Rgb& colour)
{
    return encoded(times(XyzD65ToP3, times(SrgbToXyzD65, linear(colour))));
}

Channels hslToSrgb(double hue, double saturation, double lightness)
{
    // CSS Color 4's conversion, channel by channel.
    const double s = saturation / 100.0;
    const double l = lightness / 100.0;
    const double twelfths = turnParts(hue, 12.0);
    auto channel = [&](double n) {
        const double k = std::fmod(n + twelfths, 12.0);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

Channels hwbToSrgb(double hue, double whiteness, double blackness)
{
    const double w = whiteness / 100.0;
    const double b = blackness / 100.0;
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    Channels rgb = hslToSrgb(hue, 100, 50);
    for (double& v : rgb)
        v = v * (1 - w - b) + w;
    return rgb;
}

Channels hsvToSrgb(double hue, double saturation, double value)
{
    const double s = saturation / 100.0;
    const double v = value / 100.0;
    const double sixths = turnParts(hue, 6.0);
    auto channel = [&](double n) {
        const double k = std::fmod(n + sixths, 6.0);
        return v - v * s * std::max(0.0, std::min({k, 4 - k, 1.0}));
    };
    return {channel(5), channel(3), channel(1)};
}

Channels labD50ToSrgb(const Lab& lab)
{
    const double f1 = (lab.L + 16) / 116;
    const double f0 = lab.a / 500 + f1;
    const double f2 = f1 - lab.b / 200;
    const double x = f0 * f0 * f0 > LabEpsilon ? f0 * f0 * f0 : (116 * f0 - 16) / LabKappa;
    const double y = lab.L > LabKappa * LabEpsilon ? f1 * f1 * f1 : lab.L / LabKappa;
    const double z = f2 * f2 * f2 > LabEpsilon ? f2 * f2 * f2 : (116 * f2 - 16) / LabKappa;
    const Vector xyzD50 = {x * WhiteD50.X, y * WhiteD50.Y, z * WhiteD50.Z};
    return encoded(times(XyzD65ToSrgb, times(BradfordD50ToD65, xyzD50)));
}

Channels okLchToSrgb(const OkLch& lch)
{
    const double radians = lch.hue * std::numbers::pi / 180.0;
    const Vector okLab = {lch.L, lch.chroma * std::cos(radians), lch.chroma * std::sin(radians)};
    Vector lms = times(OkLabToLms, okLab);
    for (double& v : lms)
        v = v * v * v;
    return encoded(times(XyzD65ToSrgb, times(LmsToXyz, lms)));
}

Channels displayP3ToSrgb(const Channels& p3)
{
    const Vector linearP3 = {decodeChannel(p3[0]), decodeChannel(p3[1]), decodeChannel(p3[2])};
    return encoded(times(XyzD65ToSrgb, times(P3ToXyzD65, linearP3)));
}

double decodeChannel(double encoded)
{
    const double magnitude = std::abs(encoded);
    const double v = magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(v, encoded);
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
