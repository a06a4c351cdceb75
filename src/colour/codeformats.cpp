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

} // namespace

const QStringList& formatListTexts()
{
    static const QStringList texts = {
        QStringLiteral("HTML Hex"),
        QStringLiteral("Lower Case HTML Hex"),
        QStringLiteral("VB Hex"),
        QStringLiteral("VB"),
        QStringLiteral("C++ Hex"),
        QStringLiteral("Delphi Hex"),
        QStringLiteral("Access"),
        QStringLiteral(".NET HTML"),
        QStringLiteral(".NET OLE"),
        QStringLiteral(".NET Win32"),
        QStringLiteral("Java"),
        QStringLiteral("Custom"),
    };
    return texts;
}

QString formatCodeText(int format, int red, int green, int blue, const QString& customTemplate)
{
    const auto longDecimal = [&] { return QString::number(colourLong(red, green, blue)); };
    switch (format) {
    case HtmlHex:
        return htmlHexText(red, green, blue);
    case LowerCaseHtmlHex:
        return htmlHexText(red, green, blue).toLower();
    case VbHex:
        return QLatin1String("&H") + blueFirstHex(red, green, blue) + QLatin1Char('&');
    case Vb:
        return QStringLiteral("RGB(%1, %2, %3)").arg(red).arg(green).arg(blue);
    case CppHex:
        return (QLatin1String("0x") + blueFirstHex(red, green, blue)).toLower();
    case DelphiHex:
        return QLatin1Char('$') + blueFirstHex(red, green, blue);
    case Access:
        return longDecimal();
    case DotNetHtml:
        return QLatin1String("ColorTranslator.FromHtml(\"") + htmlHexText(red, green, blue)
            + QLatin1String("\")");
    case DotNetOle:
        return QLatin1String("ColorTranslator.FromOle(") + longDecimal() + QLatin1Char(')');
    case DotNetWin32:
        return QLatin1String("ColorTranslator.FromWin32(") + longDecimal() + QLatin1Char(')');
    case Java:
        return QStringLiteral("Color(%1,%2,%3)").arg(red).arg(green).arg(blue);
    case Custom:
        return fillCustomTemplate(customTemplate, red, green, blue);
    default:
        return QString();
    }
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
