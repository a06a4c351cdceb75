// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/codeformats.h"

#include "colour/channeltext.h"

namespace huebix {

namespace {

const QString& upperHex(int channel)
{
    Q_ASSERT(channel >= 0 && channel <= 255);
    return hexPairs()[channel];
}

// The colour long as eight hex digits, blue first: "00" then blue, green, red.
QString blueFirstHex(int red, int green, int blue)
{
    return QLatin1String("00") + upperHex(blue) + upperHex(green) + upperHex(red);
}

QString htmlHexText(int red, int green, int blue)
{
    return QLatin1Char('#') + upperHex(red) + upperHex(green) + upperHex(blue);
}

// The colour long in decimal.
QString longDecimalText(int red, int green, int blue)
{
    return QString::number(colourLong(red, green, blue));
}

} // namespace

namespace codewriters {

QString htmlHex(int red, int green, int blue, const QString&)
{
    return htmlHexText(red, green, blue);
}

QString lowerCaseHtmlHex(int red, int green, int blue, const QString&)
{
    return htmlHexText(red, green, blue).toLower();
}

QString vbHex(int red, int green, int blue, const QString&)
{
    return QLatin1String("&H") + blueFirstHex(red, green, blue) + QLatin1Char('&');
}

QString vb(int red, int green, int blue, const QString&)
{
    return QStringLiteral("RGB(%1, %2, %3)").arg(red).arg(green).arg(blue);
}

QString cppHex(int red, int green, int blue, const QString&)
{
    return (QLatin1String("0x") + blueFirstHex(red, green, blue)).toLower();
}

QString delphiHex(int red, int green, int blue, const QString&)
{
    return QLatin1Char('$') + blueFirstHex(red, green, blue);
}

QString access(int red, int green, int blue, const QString&)
{
    return longDecimalText(red, green, blue);
}

QString dotNetHtml(int red, int green, int blue, const QString&)
{
    return QLatin1String("ColorTranslator.FromHtml(\"") + htmlHexText(red, green, blue) + QLatin1String("\")");
}

QString dotNetOle(int red, int green, int blue, const QString&)
{
    const auto longDecimal = [&] { return longDecimalText(red, green, blue); };
    return QLatin1String("ColorTranslator.FromOle(") + longDecimal() + QLatin1Char(')');
}

QString dotNetWin32(int red, int green, int blue, const QString&)
{
    const auto longDecimal = [&] { return longDecimalText(red, green, blue); };
    return QLatin1String("ColorTranslator.FromWin32(") + longDecimal() + QLatin1Char(')');
}

QString java(int red, int green, int blue, const QString&)
{
    return QStringLiteral("Color(%1,%2,%3)").arg(red).arg(green).arg(blue);
}

QString custom(int red, int green, int blue, const QString& customTemplate)
{
    return fillCustomTemplate(customTemplate, red, green, blue);
}

} // namespace codewriters

const CodeFormatRecord* codeFormatRecord(int storedIndex)
{
    for (const CodeFormatRecord& record : CodeFormats) {
        if (record.storedIndex == storedIndex)
            return &record;
    }
    return nullptr;
}

const QStringList& formatListTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (const CodeFormatRecord& record : CodeFormats)
            list.append(QString::fromLatin1(record.caption));
        return list;
    }();
    return texts;
}

QString formatCodeText(int format, int red, int green, int blue, const QString& customTemplate)
{
    const CodeFormatRecord* record = codeFormatRecord(format);
    return record ? record->write(red, green, blue, customTemplate) : QString();
}

QString formatCodeText(int format, const Rgb& colour, const QString& customTemplate)
{
    return formatCodeText(format, colour.red, colour.green, colour.blue, customTemplate);
}

QString fillCustomTemplate(const QString& customTemplate, int red, int green, int blue)
{
    if (customTemplate.isEmpty())
        return QString();

    // The order matters: a pair written by an earlier step can complete a later token
    // (red "DB" turns "%%UR%%" into "%DB%", which the blue step then replaces).
    const QString tokens[][2] = {
        {QStringLiteral("%UR%"), upperHex(red)},
        {QStringLiteral("%UG%"), upperHex(green)},
        {QStringLiteral("%UB%"), upperHex(blue)},
        {QStringLiteral("%LR%"), upperHex(red).toLower()},
        {QStringLiteral("%LG%"), upperHex(green).toLower()},
        {QStringLiteral("%LB%"), upperHex(blue).toLower()},
        {QStringLiteral("%DR%"), QString::number(red)},
        {QStringLiteral("%DG%"), QString::number(green)},
        {QStringLiteral("%DB%"), QString::number(blue)},
        {QStringLiteral("%LD%"), QString::number(colourLong(red, green, blue))},
    };
    QString text = customTemplate;
    for (const auto& [token, value] : tokens)
        text.replace(token, value, Qt::CaseSensitive);
    return text;
}

} // namespace huebix
