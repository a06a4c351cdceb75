// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A reader of CSS colour texts written apart from the program's own conversions, to check
// the texts Colour Details writes: the matrices are worked out here from the primaries'
// chromaticities and the Bradford cone response (the program uses the published rational
// forms), HSL goes by the older two-term algorithm, HSV by its sextants, and the OKLab
// inverse is found by inverting the published forward matrices.

#include "colour/rgb.h"

#include <QRegularExpression>
#include <QString>

#include <array>
#include <cmath>
#include <optional>

namespace huebix::testing {

using Matrix3 = std::array<std::array<double, 3>, 3>;
using Vector3 = std::array<double, 3>;

inline Vector3 times3(const Matrix3& m, const Vector3& v)
{
    Vector3 r{};
    for (size_t i = 0; i < 3; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

inline Matrix3 product(const Matrix3& a, const Matrix3& b)
{
    Matrix3 r{};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

inline Matrix3 inverse(const Matrix3& m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                       - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                       + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix3 r{};
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j) {
            // The cofactor of m[j][i], with the cyclic order giving its sign.
            const size_t a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
            r[i][j] = (m[a][c] * m[b][d] - m[a][d] * m[b][c]) / det;
        }
    }
    return r;
}

inline Vector3 whiteOf(double x, double y)
{
    return {x / y, 1.0, (1 - x - y) / y};
}

// RGB to XYZ for primaries (x, y) and a white.
inline Matrix3 primariesToXyz(const std::array<std::array<double, 2>, 3>& xy, const Vector3& white)
{
    Matrix3 p{};
    for (size_t c = 0; c < 3; ++c) {
        const Vector3 column = whiteOf(xy[c][0], xy[c][1]);
        for (size_t i = 0; i < 3; ++i)
            p[i][c] = column[i];
    }
    const Vector3 s = times3(inverse(p), white);
    for (size_t i = 0; i < 3; ++i)
        for (size_t c = 0; c < 3; ++c)
            p[i][c] *= s[c];
    return p;
}

struct ReaderSpaces {
    Vector3 d50 = whiteOf(0.3457, 0.3585);
    Vector3 d65 = whiteOf(0.3127, 0.3290);
    Matrix3 srgbToXyz = primariesToXyz({{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}}}, d65);
    Matrix3 xyzToSrgb = inverse(srgbToXyz);
    Matrix3 p3ToXyz = primariesToXyz({{{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}}}, d65);
    Matrix3 d50ToD65 = [this] {
        const Matrix3 cone = {{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
        const Vector3 from = times3(cone, d50);
        const Vector3 to = times3(cone, d65);
        Matrix3 scale{};
        for (size_t i = 0; i < 3; ++i)
            scale[i][i] = to[i] / from[i];
        return product(inverse(cone), product(scale, cone));
    }();
    // CSS Color 4's forward OKLab matrices from XYZ D65, inverted here.
    Matrix3 lmsToXyz = inverse({{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                                 {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                                 {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}});
    Matrix3 okLabToLms = inverse({{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                                   {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                                   {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}});
};

inline const ReaderSpaces& readerSpaces()
{
    static const ReaderSpaces spaces;
    return spaces;
}

inline double toLinear(double v)
{
    const double m = std::abs(v);
    return std::copysign(m <= 0.04045 ? m / 12.92 : std::pow((m + 0.055) / 1.055, 2.4), v);
}

inline double fromLinear(double v)
{
    const double m = std::abs(v);
    return std::copysign(m <= 0.0031308 ? 12.92 * m : 1.055 * std::pow(m, 1 / 2.4) - 0.055, v);
}

// Set when a channel read lies within halfWayMargin() of a level of a half-way point,
// where readers that round ties differently part, or more than half a level outside 0..255.
inline bool& halfWayRead()
{
    thread_local bool seen = false;
    return seen;
}

inline double& halfWayMargin()
{
    thread_local double margin = 1e-6;
    return margin;
}

inline int eightBit(double v)
{
    // More than half a level outside 0..255 only clamping brings back.
    if (v * 255 <= -0.5 + halfWayMargin() || v * 255 >= 255.5 - halfWayMargin())
        halfWayRead() = true;
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    const double level = v * 255;
    if (std::abs(level - std::floor(level) - 0.5) < halfWayMargin())
        halfWayRead() = true;
    return static_cast<int>(std::floor(level + 0.5));
}

inline Rgb fromLinearSrgb(const Vector3& light)
{
    return Rgb{eightBit(fromLinear(light[0])), eightBit(fromLinear(light[1])), eightBit(fromLinear(light[2]))};
}

// The two-term HSL algorithm of CSS Color 3; h, s, l in 0..1.
inline double hueToChannel(double m1, double m2, double h)
{
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    if (h * 6 < 1)
        return m1 + (m2 - m1) * h * 6;
    if (h * 2 < 1)
        return m2;
    if (h * 3 < 2)
        return m1 + (m2 - m1) * (2.0 / 3 - h) * 6;
    return m1;
}

inline Vector3 hslChannels(double hueDegrees, double s, double l)
{
    double h = std::fmod(hueDegrees, 360.0) / 360.0;
    if (h < 0)
        h += 1;
    const double m2 = l <= 0.5 ? l * (s + 1) : l + s - l * s;
    const double m1 = l * 2 - m2;
    return {hueToChannel(m1, m2, h + 1.0 / 3), hueToChannel(m1, m2, h), hueToChannel(m1, m2, h - 1.0 / 3)};
}

inline double hueValue(const QString& text)
{
    return text == QLatin1String("none") ? 0.0 : text.toDouble();
}

// Reads hsl(), hwb(), lab(), oklch(), color(display-p3) and the HSV row's "H° S% V%"; the
// colour clamped and rounded to 8 bits, or nothing for a text it cannot read.
inline std::optional<Rgb> readCssColourAt(const QString& text);

// The same, but nothing for a text that reads back within margin (in levels) of half-way
// between two levels, or only through clamping.
inline std::optional<Rgb> readCssColourClearly(const QString& text, double margin = 1e-6)
{
    halfWayRead() = false;
    halfWayMargin() = margin;
    const auto colour = readCssColourAt(text);
    return halfWayRead() ? std::nullopt : colour;
}

inline std::optional<Rgb> readCssColour(const QString& text)
{
    return readCssColourAt(text);
}

inline std::optional<Rgb> readCssColourAt(const QString& text)
{
    thread_local const QString number = QStringLiteral("(-?\\d+(?:\\.\\d+)?)");
    thread_local const QString hue = QStringLiteral("(none|-?\\d+(?:\\.\\d+)?)");
    thread_local const QRegularExpression hsl(QStringLiteral("^hsl\\(%1 %2% %2%\\)$").arg(hue, number));
    thread_local const QRegularExpression hwb(QStringLiteral("^hwb\\(%1 %2% %2%\\)$").arg(hue, number));
    thread_local const QRegularExpression hsv(QStringLiteral("^%1\u00B0 %2% %2%$").arg(number, number));
    thread_local const QRegularExpression lab(QStringLiteral("^lab\\(%1 %1 %1\\)$").arg(number));
    thread_local const QRegularExpression oklch(QStringLiteral("^oklch\\(%1% %1 %2\\)$").arg(number, hue));
    thread_local const QRegularExpression p3(QStringLiteral("^color\\(display-p3 %1 %1 %1\\)$").arg(number));
    const ReaderSpaces& sp = readerSpaces();

    if (const auto m = hsl.match(text); m.hasMatch()) {
        const Vector3 c = hslChannels(hueValue(m.captured(1)), m.captured(2).toDouble() / 100,
                                      m.captured(3).toDouble() / 100);
        return Rgb{eightBit(c[0]), eightBit(c[1]), eightBit(c[2])};
    }
    if (const auto m = hwb.match(text); m.hasMatch()) {
        double w = m.captured(2).toDouble() / 100;
        double b = m.captured(3).toDouble() / 100;
        if (w + b >= 1) {
            const int grey = eightBit(w / (w + b));
            return Rgb{grey, grey, grey};
        }
        Vector3 c = hslChannels(hueValue(m.captured(1)), 1, 0.5);
        for (double& v : c)
            v = v * (1 - w - b) + w;
        return Rgb{eightBit(c[0]), eightBit(c[1]), eightBit(c[2])};
    }
    if (const auto m = hsv.match(text); m.hasMatch()) {
        double h = std::fmod(m.captured(1).toDouble(), 360.0) / 60;
        if (h < 0)
            h += 6;
        const double s = m.captured(2).toDouble() / 100;
        const double v = m.captured(3).toDouble() / 100;
        const int sextant = static_cast<int>(std::floor(h)) % 6;
        const double f = h - std::floor(h);
        const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        const Vector3 table[6] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
        const Vector3& c = table[sextant];
        return Rgb{eightBit(c[0]), eightBit(c[1]), eightBit(c[2])};
    }
    if (const auto m = lab.match(text); m.hasMatch()) {
        const double L = m.captured(1).toDouble(), a = m.captured(2).toDouble(), b = m.captured(3).toDouble();
        const double fy = (L + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
        const double e = 216.0 / 24389, k = 24389.0 / 27;
        auto inv = [&](double f) { return f * f * f > e ? f * f * f : (116 * f - 16) / k; };
        const Vector3 xyz = {inv(fx) * sp.d50[0], (L > k * e ? fy * fy * fy : L / k) * sp.d50[1],
                             inv(fz) * sp.d50[2]};
        return fromLinearSrgb(times3(sp.xyzToSrgb, times3(sp.d50ToD65, xyz)));
    }
    if (const auto m = oklch.match(text); m.hasMatch()) {
        const double L = m.captured(1).toDouble() / 100, C = m.captured(2).toDouble();
        const double h = hueValue(m.captured(3)) * 3.14159265358979323846 / 180;
        Vector3 lms = times3(sp.okLabToLms, {L, C * std::cos(h), C * std::sin(h)});
        for (double& v : lms)
            v = v * v * v;
        return fromLinearSrgb(times3(sp.xyzToSrgb, times3(sp.lmsToXyz, lms)));
    }
    if (const auto m = p3.match(text); m.hasMatch()) {
        const Vector3 light = {toLinear(m.captured(1).toDouble()), toLinear(m.captured(2).toDouble()),
                               toLinear(m.captured(3).toDouble())};
        return fromLinearSrgb(times3(sp.xyzToSrgb, times3(sp.p3ToXyz, light)));
    }
    return std::nullopt;
}

} // namespace huebix::testing
