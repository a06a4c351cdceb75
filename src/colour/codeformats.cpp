#include "colour/codeformats.h"

#include "colour/channeltext.h"

namespace huebix {

namespace {

const QString& UpperHex(int channel)
{
    Q_ASSERT(channel >= 0 && channel <= 255);
    return HexPairs()[channel];
}

// The colour long as eight hex digits, blue first: "00" then blue, green, red.
QString BlueFirstHex(int red, int green, int blue)
{
    return QLatin1String("00") + UpperHex(blue) + UpperHex(green) + UpperHex(red);
}

QString HtmlHexText(int red, int green, int blue)
{
    return QLatin1Char('#') + UpperHex(red) + UpperHex(green) + UpperHex(blue);
}

} // namespace

const QStringList& FormatListTexts()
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

QString FormatCodeText(int format, int red, int green, int blue, const QString& customTemplate)
{
    const auto longDecimal = [&] { return QString::number(ColourLong(red, green, blue)); };
    switch (format) {
    case HtmlHex:
        return HtmlHexText(red, green, blue);
    case LowerCaseHtmlHex:
        return HtmlHexText(red, green, blue).toLower();
    case VbHex:
        return QLatin1String("&H") + BlueFirstHex(red, green, blue) + QLatin1Char('&');
    case Vb:
        return QStringLiteral("RGB(%1, %2, %3)").arg(red).arg(green).arg(blue);
    case CppHex:
        return (QLatin1String("0x") + BlueFirstHex(red, green, blue)).toLower();
    case DelphiHex:
        return QLatin1Char('$') + BlueFirstHex(red, green, blue);
    case Access:
        return longDecimal();
    case DotNetHtml:
        return QLatin1String("ColorTranslator.FromHtml(\"") + HtmlHexText(red, green, blue)
            + QLatin1String("\")");
    case DotNetOle:
        return QLatin1String("ColorTranslator.FromOle(") + longDecimal() + QLatin1Char(')');
    case DotNetWin32:
        return QLatin1String("ColorTranslator.FromWin32(") + longDecimal() + QLatin1Char(')');
    case Java:
        return QStringLiteral("Color(%1,%2,%3)").arg(red).arg(green).arg(blue);
    case Custom:
        return FillCustomTemplate(customTemplate, red, green, blue);
    default:
        return QString();
    }
}

QString FormatCodeText(int format, const Rgb& colour, const QString& customTemplate)
{
    return FormatCodeText(format, colour.red, colour.green, colour.blue, customTemplate);
}

QString FillCustomTemplate(const QString& customTemplate, int red, int green, int blue)
{
    if (customTemplate.isEmpty())
        return QString();

    // The order matters: a pair written by an earlier step can complete a later token
    // (red "DB" turns "%%UR%%" into "%DB%", which the blue step then replaces).
    const QString tokens[][2] = {
        {QStringLiteral("%UR%"), UpperHex(red)},
        {QStringLiteral("%UG%"), UpperHex(green)},
        {QStringLiteral("%UB%"), UpperHex(blue)},
        {QStringLiteral("%LR%"), UpperHex(red).toLower()},
        {QStringLiteral("%LG%"), UpperHex(green).toLower()},
        {QStringLiteral("%LB%"), UpperHex(blue).toLower()},
        {QStringLiteral("%DR%"), QString::number(red)},
        {QStringLiteral("%DG%"), QString::number(green)},
        {QStringLiteral("%DB%"), QString::number(blue)},
        {QStringLiteral("%LD%"), QString::number(ColourLong(red, green, blue))},
    };
    QString text = customTemplate;
    for (const auto& [token, value] : tokens)
        text.replace(token, value, Qt::CaseSensitive);
    return text;
}

} // namespace huebix
