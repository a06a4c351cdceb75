// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colourtext.h"

#include "colour/channeltext.h"
#include "colour/referencetables.h"

#include <QRegularExpression>

namespace huebix {

namespace {

std::optional<Rgb> hexColour(const QString& digits)
{
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    if (digits.size() == 3) {
        const int r = int(value >> 8) & 0xF;
        const int g = int(value >> 4) & 0xF;
        const int b = int(value) & 0xF;
        return Rgb{r * 17, g * 17, b * 17};
    }
    return Rgb{int(value >> 16) & 0xFF, int(value >> 8) & 0xFF, int(value) & 0xFF};
}

} // namespace

std::optional<Rgb> parseColourText(const QString& text)
{
    const QString trimmed = text.trimmed();
    static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})$"));
    if (const auto match = hex.match(trimmed); match.hasMatch())
        return hexColour(match.captured(1));

    static const QRegularExpression rgb(QStringLiteral(
        "^rgb\\(\\s*(\\d{1,3})(?:\\s*,\\s*|\\s+)(\\d{1,3})(?:\\s*,\\s*|\\s+)(\\d{1,3})\\s*\\)$"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto match = rgb.match(trimmed); match.hasMatch()) {
        const int channels[3] = {match.captured(1).toInt(), match.captured(2).toInt(),
                                 match.captured(3).toInt()};
        for (const int channel : channels) {
            if (channel > 255)
                return std::nullopt;
        }
        return Rgb{channels[0], channels[1], channels[2]};
    }

    const ColourTables& tables = colourTables();
    for (size_t k = 0; k < tables.javaScriptNames.size(); ++k) {
        if (trimmed.compare(tables.javaScriptNames[k], Qt::CaseInsensitive) == 0)
            return splitColourLong(tables.javaScriptColours[k]);
    }
    return std::nullopt;
}

} // namespace huebix
