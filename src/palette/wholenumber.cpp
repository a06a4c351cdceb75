// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/wholenumber.h"

namespace huebix {

namespace {

constexpr qsizetype MaxWholeDigits = 9; // keeps the value well inside int

bool isDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == QLatin1Char(' '))
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    return text;
}

} // namespace

std::optional<int> convertWholeNumber(QStringView text)
{
    text = trimBlanks(text);
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.sliced(1);
    }

    qsizetype pos = 0;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    QStringView whole = text.first(pos);
    QStringView fraction;
    if (pos < text.size() && text[pos] == QLatin1Char('.')) {
        const qsizetype start = ++pos;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        fraction = text.sliced(start, pos - start);
    }
    if (pos != text.size() || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;

    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole = whole.sliced(1);
    if (whole.size() > MaxWholeDigits)
        return std::nullopt;
    int value = 0;
    for (QChar digit : whole)
        value = value * 10 + (digit.unicode() - '0');

    // Rounding on the digits themselves, so that 2.5 is exactly a half and no
    // binary fraction tips it either way.
    if (!fraction.isEmpty()) {
        const QChar first = fraction.front();
        bool restNonZero = false;
        for (QChar digit : fraction.sliced(1))
            restNonZero = restNonZero || digit != QLatin1Char('0');
        const bool above = first > QLatin1Char('5') || (first == QLatin1Char('5') && restNonZero);
        const bool half = first == QLatin1Char('5') && !restNonZero;
        if (above || (half && value % 2 == 1))
            ++value;
    }
    return negative ? -value : value;
}

} // namespace huebix
