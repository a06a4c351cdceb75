// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/colourannouncer.h"

#include "colour/channeltext.h"
#include "colour/referencetables.h"
#include "palette/palettestate.h"

namespace huebix {

QString spokenCode(Rgb colour)
{
    const auto& hex = hexPairs();
    return QLatin1Char('#') + hex[static_cast<size_t>(colour.red)] + hex[static_cast<size_t>(colour.green)]
        + hex[static_cast<size_t>(colour.blue)];
}

QString spokenMarkName(const QString& markName)
{
    return markName == TypeAColourName || markName == NotJavaScriptColour ? QString() : markName;
}

QString spokenColour(Rgb colour, const QString& markName, bool nameStale)
{
    const QString code = spokenCode(colour);
    const QString name = spokenMarkName(markName);
    if (!name.isEmpty()) {
        if (nameStale)
            return QStringLiteral("%1, name %2 does not match").arg(code, name);
        return code + QStringLiteral(", ") + name;
    }
    const int k = findJavaScriptColour(colourLong(colour.red, colour.green, colour.blue));
    return k == -1 ? code : code + QStringLiteral(", ") + preferredJavaScriptName(k);
}

ColourAnnouncer::ColourAnnouncer(std::function<QString()> describe, QObject* parent)
    : QObject(parent)
    , m_describe(std::move(describe))
{
}

void ColourAnnouncer::colourShown(int mark, Rgb colour)
{
    const bool changed = mark == m_mark && colour != m_colour;
    m_mark = mark;
    m_colour = colour;
    if (changed)
        m_announcer.announce(m_describe);
}

void ColourAnnouncer::nameShown()
{
    m_announcer.announce(m_describe);
}

} // namespace huebix
