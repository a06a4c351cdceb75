// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/channeltext.h"

namespace huebix {

namespace {

// Removes U+0020 at both ends only; tabs and other blanks stay and make the text invalid.
QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

bool isDecimalDigit(QChar character)
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

bool isUpperHexDigit(QChar character)
{
    return isDecimalDigit(character)
        || (character >= QLatin1Char('A') && character <= QLatin1Char('F'));
}

} // namespace

qint32 colourLong(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

qint32 colourLong(const Rgb& colour)
{
    return colourLong(colour.red, colour.green, colour.blue);
}

Rgb splitColourLong(qint32 colour)
{
    return Rgb{colour & 255, (colour / 256) & 255, (colour / 65536) & 255};
}

const std::array<QString, 256>& hexPairs()
{
    static const std::array<QString, 256> pairs = [] {
        std::array<QString, 256> texts;
        for (int value = 0; value < 256; ++value)
            texts[value] = QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
        return texts;
    }();
    return pairs;
}

QString stripLeadingZeros(const QString& text)
{
    qsizetype zeros = 0;
    while (text.size() - zeros >= 2 && text.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return text.mid(zeros);
}

qint16 parseDecimalChannel(const QString& text)
{
    const QString digits = stripLeadingZeros(trimSpaces(text));
    if (digits.isEmpty())
        return -1;
    int value = 0;
    for (const QChar character : digits) {
        if (!isDecimalDigit(character))
            return -1;
        value = value * 10 + (character.unicode() - u'0');
        // Leading zeros are gone, so once past 255 the value only grows: whether it would
        // still fit 16 bits or not, the text is no channel. Stopping here also keeps any
        // number of digits from overflowing.
        if (value > 255)
            return -1;
    }
    return static_cast<qint16>(value);
}

QString parseHexChannel(const QString& text)
{
    const QString pair = trimSpaces(text).toUpper();
    if (pair.size() == 2 && isUpperHexDigit(pair.at(0)) && isUpperHexDigit(pair.at(1)))
        return pair;
    return QStringLiteral("-1");
}

QString channelText(int channel, bool hexMode)
{
    Q_ASSERT(channel >= 0 && channel <= 255);
    return hexMode ? hexPairs()[channel] : QString::number(channel);
}

} // namespace huebix
