// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/detailtexts.h"

#include "colour/colourspaces.h"
#include "colour/nearestname.h"
#include "colour/referencetables.h"
#include "colour/shortestnumbers.h"

#include <algorithm>

#include <cmath>

namespace huebix {

namespace {

// units / 10^decimals written out with a point, "0" rather than "-0".
QString unitsText(long long units, int decimals)
{
    const bool negative = units < 0;
    if (negative)
        units = -units;
    QString digits = QString::number(units);
    if (decimals > 0) {
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals - digits.size() + 1, QLatin1Char('0')));
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    }
    return negative && units != 0 ? QLatin1Char('-') + digits : digits;
}

QString numberText(const WrittenNumber& n)
{
    return n.none ? QStringLiteral("none") : unitsText(n.units, n.decimals);
}

} // namespace

QString fixedText(double value, int decimals)
{
    // Round in the decimal scale first (half away from zero) and write the integer, so
    // neither the C locale nor printf's own rounding of binary fractions decides a digit.
    return unitsText(std::llround(value * std::pow(10.0, decimals)), decimals);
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
    const WrittenNumbers n = hslNumbers(colour);
    return QStringLiteral("hsl(%1 %2% %3%)").arg(numberText(n[0]), numberText(n[1]), numberText(n[2]));
}

QString cssHwbText(const Rgb& colour)
{
    const WrittenNumbers n = hwbNumbers(colour);
    return QStringLiteral("hwb(%1 %2% %3%)").arg(numberText(n[0]), numberText(n[1]), numberText(n[2]));
}

QString hsvText(const Rgb& colour)
{
    const WrittenNumbers n = hsvNumbers(colour);
    return QStringLiteral("%1\u00B0 %2% %3%").arg(numberText(n[0]), numberText(n[1]), numberText(n[2]));
}

QString cssLabText(const Rgb& colour)
{
    const WrittenNumbers n = labNumbers(colour);
    return QStringLiteral("lab(%1 %2 %3)").arg(numberText(n[0]), numberText(n[1]), numberText(n[2]));
}

QString cssOklchText(const Rgb& colour)
{
    const WrittenNumbers n = okLchNumbers(colour);
    return QStringLiteral("oklch(%1% %2 %3)").arg(numberText(n[0]), numberText(n[1]), numberText(n[2]));
}

QString cssDisplayP3Text(const Rgb& colour)
{
    const WrittenNumbers n = displayP3Numbers(colour);
    return QStringLiteral("color(display-p3 %1 %2 %3)").arg(numberText(n[0]), numberText(n[1]), numberText(n[2]));
}

QString nearestNameText(const Rgb& colour)
{
    const NearestName nearest = findNearestCssName(colour);
    const QString name = cssColourName(nearest.position);
    if (nearest.exact)
        return name + QStringLiteral(" (exact)");
    return name + QStringLiteral(", \u0394E ") + fixedText(nearest.deltaE, 1);
}

double truncatedContrast(const Rgb& first, const Rgb& second)
{
    // (L1 + 0.05) / (L2 + 0.05) as (20 L1 + 1) / (20 L2 + 1): black on white is then 21 / 1
    // exactly. The cut is checked in long double against the ratio's own terms, so a
    // quotient rounded up across a hundredth is brought back below it.
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    const long double high = 20.0L * std::max(a, b) + 1.0L;
    const long double low = 20.0L * std::min(a, b) + 1.0L;
    auto hundredths = static_cast<long long>(std::floor(static_cast<double>(100.0L * high / low)));
    while (hundredths > 100 && static_cast<long double>(hundredths) * low > 100.0L * high)
        --hundredths;
    while (static_cast<long double>(hundredths + 1) * low <= 100.0L * high)
        ++hundredths;
    return static_cast<double>(hundredths) / 100.0;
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
