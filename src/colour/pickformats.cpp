// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/pickformats.h"

#include "colour/codeformats.h"
#include "colour/detailtexts.h"

#include <array>

namespace huebix {

namespace {

struct CssName {
    const char* name;
    CssText text;
};

constexpr std::array<CssName, 4> CssNames{{
    {"css-hex", CssText::Hex},
    {"css-rgb", CssText::Rgb},
    {"css-hsl", CssText::Hsl},
    {"css-oklch", CssText::Oklch},
}};

} // namespace

std::optional<PickFormat> pickFormatNamed(const QString& name)
{
    const QString wanted = name.trimmed();
    const QStringList& lists = formatListTexts();
    for (int i = 0; i < lists.size(); ++i) {
        if (wanted.compare(lists[i], Qt::CaseInsensitive) == 0)
            return PickFormat{i, std::nullopt};
    }
    for (const CssName& css : CssNames) {
        if (wanted.compare(QLatin1String(css.name), Qt::CaseInsensitive) == 0)
            return PickFormat{0, css.text};
    }
    return std::nullopt;
}

QStringList pickFormatNames()
{
    QStringList names = formatListTexts();
    for (const CssName& css : CssNames)
        names << QString::fromLatin1(css.name);
    return names;
}

QString pickFormatText(const PickFormat& format, const Rgb& colour, const QString& customTemplate)
{
    if (!format.css)
        return formatCodeText(format.codeFormat, colour, customTemplate);
    switch (*format.css) {
    case CssText::Hex: return cssHexText(colour);
    case CssText::Rgb: return cssRgbText(colour);
    case CssText::Hsl: return cssHslText(colour);
    case CssText::Oklch: return cssOklchText(colour);
    }
    return QString();
}

} // namespace huebix
