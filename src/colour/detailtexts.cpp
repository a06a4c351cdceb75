// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/detailtexts.h"

#include "colour/colourspaces.h"
#include "colour/nearestname.h"
#include "colour/referencetables.h"

#include <cmath>

namespace huebix {

namespace {

// Whole percent or degree of a value, half away from zero.
long long whole(double value)
{
    return std::llround(value);
}

// A hue rounded to whole degrees, where a full turn is 0 again.
long long wholeHue(double hue)
{
    const long long h = whole(hue);
    return h >= 360 ? h - 360 : h;
}

} // namespace

QString fixedText(double value, int decimals)
{
    // Round in the decimal scale first (half away from zero) and write the integer, so
    // neither the C locale nor printf's own rounding of binary fractions decides a digit.
    long long units = std::llround(value * std::pow(10.0, decimals));
    const bool negative = units < 0;
    if (negative)
        units = -units;
    QString digits = QString::number(units);
    if (decimals > 0) {
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals - digits.size() + 1, QLatin1Char('0')));
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

QString cssHexText(const Rgb& c)
{
    return QStringLiteral("#%1%2%3")
        .arg(c.red, 2, 16, QLatin1Char('0'))
        .arg(c.green, 2, 16, QLatin1Char('0'))
        .arg(c.blue, 2, 16, QLatin1Char('0'));
}

QString cssRgbText(const Rgb& c)
{
    return QStringLiteral("rgb(%1 %2 %3)").arg(c.red).arg(c.green).arg(c.blue);
}

QString cssHslText(const Rgb& colour)
{
    const Hsl hsl = srgbToHsl(colour);
    return QStringLiteral("hsl(%1 %2% %3%)")
        .arg(wholeHue(hsl.hue))
        .arg(whole(hsl.saturation))
        .arg(whole(hsl.lightness));
}

QString hsvText(const Rgb& colour)
{
    const Hsv hsv = srgbToHsv(colour);
    return QStringLiteral("%1\u00B0 %2% %3%")
        .arg(wholeHue(hsv.hue))
        .arg(whole(hsv.saturation))
        .arg(whole(hsv.value));
}

QString cssLabText(const Rgb& colour)
{
    const Lab lab = srgbToLabD50(colour);
    return QStringLiteral("lab(%1 %2 %3)").arg(fixedText(lab.L, 1), fixedText(lab.a, 2), fixedText(lab.b, 2));
}

QString cssOklchText(const Rgb& colour)
{
    const OkLch lch = srgbToOkLch(colour);
    QString hue = QStringLiteral("none");
    if (lch.chroma >= 0.00005) {
        hue = fixedText(lch.hue, 1);
        if (hue == QLatin1String("360.0"))
            hue = QStringLiteral("0.0");
    }
    return QStringLiteral("oklch(%1% %2 %3)").arg(fixedText(lch.L * 100, 1), fixedText(lch.chroma, 4), hue);
}

QString nearestNameText(const Rgb& colour)
{
    const NearestName nearest = findNearestJavaScriptName(colour);
    const QString name = preferredJavaScriptName(nearest.position);
    if (nearest.exact)
        return name + QStringLiteral(" (exact)");
    return name + QStringLiteral(", \u0394E ") + fixedText(nearest.deltaE, 1);
}

double truncatedContrast(const Rgb& first, const Rgb& second)
{
    // The nudge keeps a ratio that is a whole hundredth in exact arithmetic (21 for black
    // on white) from losing a hundredth to binary rounding just below it.
    return std::floor(contrastRatio(first, second) * 100.0 + 1e-7) / 100.0;
}

QString contrastVerdict(double ratio)
{
    if (ratio >= 7.0)
        return QStringLiteral("AAA");
    if (ratio >= 4.5)
        return QStringLiteral("AA");
    if (ratio >= 3.0)
        return QStringLiteral("AA large text");
    return QStringLiteral("fails");
}

QString contrastText(const Rgb& first, const Rgb& second)
{
    const double ratio = truncatedContrast(first, second);
    return fixedText(ratio, 2) + QStringLiteral(":1, ") + contrastVerdict(ratio);
}

} // namespace huebix
