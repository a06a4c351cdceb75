// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/referencetables.h"

#include "colour/channeltext.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace huebix {

namespace {

struct NamedColour {
    const char* name;
    quint32 html; // 0xRRGGBB, red first as the name is written in a web page
};

// The 140 colour names of HTML and JavaScript, alphabetically. "aqua"/"cyan" and
// "fuchsia"/"magenta" are two names for one value each.
constexpr NamedColour JavaScriptColourList[140] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

// The same names in the order of the colour list of Visual Studio .NET.
constexpr const char* DotNetNameOrder[140] = {
    "black", "dimgray", "gray", "darkgray", "silver",
    "lightgrey", "gainsboro", "whitesmoke", "white", "rosybrown",
    "indianred", "brown", "firebrick", "lightcoral", "maroon",
    "darkred", "red", "snow", "mistyrose", "salmon",
    "tomato", "darksalmon", "coral", "orangered", "lightsalmon",
    "sienna", "seashell", "chocolate", "saddlebrown", "sandybrown",
    "peachpuff", "peru", "linen", "bisque", "darkorange",
    "burlywood", "tan", "antiquewhite", "navajowhite", "blanchedalmond",
    "papayawhip", "moccasin", "orange", "wheat", "oldlace",
    "floralwhite", "darkgoldenrod", "goldenrod", "cornsilk", "gold",
    "khaki", "lemonchiffon", "palegoldenrod", "darkkhaki", "beige",
    "lightgoldenrodyellow", "olive", "yellow", "lightyellow", "ivory",
    "olivedrab", "yellowgreen", "darkolivegreen", "greenyellow", "chartreuse",
    "lawngreen", "darkseagreen", "forestgreen", "limegreen", "lightgreen",
    "palegreen", "darkgreen", "green", "lime", "honeydew",
    "seagreen", "mediumseagreen", "springgreen", "mintcream", "mediumspringgreen",
    "mediumaquamarine", "aquamarine", "turquoise", "lightseagreen", "mediumturquoise",
    "darkslategray", "paleturquoise", "teal", "darkcyan", "aqua",
    "cyan", "lightcyan", "azure", "darkturquoise", "cadetblue",
    "powderblue", "lightblue", "deepskyblue", "skyblue", "lightskyblue",
    "steelblue", "aliceblue", "dodgerblue", "slategray", "lightslategray",
    "lightsteelblue", "cornflowerblue", "royalblue", "midnightblue", "lavender",
    "navy", "darkblue", "mediumblue", "blue", "ghostwhite",
    "slateblue", "darkslateblue", "mediumslateblue", "mediumpurple", "blueviolet",
    "indigo", "darkorchid", "darkviolet", "mediumorchid", "thistle",
    "plum", "violet", "purple", "darkmagenta", "magenta",
    "fuchsia", "orchid", "mediumvioletred", "deeppink", "hotpink",
    "lavenderblush", "palevioletred", "crimson", "pink", "lightpink",
};

// The 16 failsafe colours in their palette order.
constexpr quint32 FailsafeList[16] = {
    0x000000, 0x800080, 0x000080, 0x008080, 0x008000, 0x808000, 0x800000, 0x808080,
    0xFF00FF, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xC0C0C0, 0xFFFFFF,
};

// A colour long (red + 256 green + 65536 blue) of 0xRRGGBB.
constexpr qint32 constantColourLong(quint32 html)
{
    return static_cast<qint32>(((html & 0xFFu) << 16) | (html & 0xFF00u) | ((html >> 16) & 0xFFu));
}

// What the property marks ask at every start and every colour change, answered from tables
// made when the program is compiled: the failsafe colours, and each JavaScript colour with
// its first alphabetical position, in order of colour long for a binary search.
struct ColourPosition {
    qint32 colour;
    int position;
};

constexpr std::array<qint32, 16> FailsafeLongs = [] {
    std::array<qint32, 16> longs{};
    for (size_t i = 0; i < longs.size(); ++i)
        longs[i] = constantColourLong(FailsafeList[i]);
    return longs;
}();

constexpr std::array<ColourPosition, 140> JavaScriptByColour = [] {
    std::array<ColourPosition, 140> byColour{};
    for (size_t i = 0; i < byColour.size(); ++i)
        byColour[i] = {constantColourLong(JavaScriptColourList[i].html), static_cast<int>(i)};
    // Of two names for one value the alphabetically first comes first.
    std::sort(byColour.begin(), byColour.end(), [](const ColourPosition& a, const ColourPosition& b) {
        return a.colour != b.colour ? a.colour < b.colour : a.position < b.position;
    });
    return byColour;
}();

constexpr int WebsafeStep = 51;

qint32 colourLongOfHtml(quint32 html)
{
    return colourLong(static_cast<int>((html >> 16) & 255), static_cast<int>((html >> 8) & 255),
                      static_cast<int>(html & 255));
}

// "#RRGGBB" of a colour long, red first.
QString htmlCode(qint32 colour)
{
    const Rgb channels = splitColourLong(colour);
    const auto& hex = hexPairs();
    return QLatin1Char('#') + hex[channels.red] + hex[channels.green] + hex[channels.blue];
}

QString entryText(const QString& name, qint32 colour)
{
    return name + QLatin1Char(' ') + htmlCode(colour);
}

// The tables and what the lookups need to answer without scanning.
struct TableStore {
    ColourTables tables;
    std::array<QString, 140> preferredNames;
};

TableStore buildTables()
{
    TableStore store;
    ColourTables& t = store.tables;

    for (int i = 0; i < 216; ++i) {
        const Rgb channels{WebsafeStep * (i / 36), WebsafeStep * ((i / 6) % 6), WebsafeStep * (i % 6)};
        t.websafeChannels[i] = channels;
        t.websafeColours[i] = colourLong(channels);
    }

    for (int i = 0; i < 16; ++i)
        t.failsafeColours[i] = colourLongOfHtml(FailsafeList[i]);
    for (int i = 0; i < 16; ++i)
        t.failsafeCodes[i] = htmlCode(t.failsafeColours[i]);

    QHash<QString, int> positionOfName;
    for (int i = 0; i < 140; ++i) {
        t.javaScriptColours[i] = colourLongOfHtml(JavaScriptColourList[i].html);
        t.javaScriptNames[i] = QLatin1String(JavaScriptColourList[i].name);
        t.javaScriptEntries[i] = entryText(t.javaScriptNames[i], t.javaScriptColours[i]);
        positionOfName.insert(t.javaScriptNames[i], i);
    }

    for (int i = 0; i < 140; ++i) {
        const int position = positionOfName.value(QLatin1String(DotNetNameOrder[i]), -1);
        Q_ASSERT(position >= 0);
        t.dotNetColours[i] = t.javaScriptColours[position];
        t.dotNetEntries[i] = t.javaScriptEntries[position];
    }

    for (int i = 0; i < 140; ++i) {
        const QString& name = t.javaScriptNames[i];
        if (name == QLatin1String("aqua"))
            store.preferredNames[i] = QStringLiteral("cyan");
        else if (name == QLatin1String("fuchsia"))
            store.preferredNames[i] = QStringLiteral("magenta");
        else
            store.preferredNames[i] = name;
    }
    return store;
}

const TableStore& tableStore()
{
    static const TableStore store = buildTables();
    return store;
}

} // namespace

void initColourTables()
{
    // The tables of names and entries are made when a palette window or a name first needs
    // them; the property marks work from the compiled tables.
    hexPairs();
}

const ColourTables& colourTables()
{
    return tableStore().tables;
}

bool isWebsafeColour(qint32 colour)
{
    // Same answer as scanning websafeColours: every websafe channel is a multiple of 51.
    if (colour < 0 || colour > 0xFFFFFF)
        return false;
    const Rgb channels = splitColourLong(colour);
    return channels.red % WebsafeStep == 0 && channels.green % WebsafeStep == 0
        && channels.blue % WebsafeStep == 0;
}

bool isFailsafeColour(qint32 colour)
{
    return std::find(FailsafeLongs.begin(), FailsafeLongs.end(), colour) != FailsafeLongs.end();
}

int findJavaScriptColour(qint32 colour)
{
    // Only the first position of a value counts: #00FFFF is "aqua", #FF00FF "fuchsia".
    const auto found = std::lower_bound(JavaScriptByColour.begin(), JavaScriptByColour.end(), colour,
                                        [](const ColourPosition& entry, qint32 c) { return entry.colour < c; });
    return found != JavaScriptByColour.end() && found->colour == colour ? found->position : -1;
}

QString preferredJavaScriptName(int position)
{
    const auto& names = tableStore().preferredNames;
    if (position < 0 || position >= static_cast<int>(names.size()))
        return QString();
    return names[position];
}

QString colourPropertyMarks(qint32 colour)
{
    QString marks;
    if (isWebsafeColour(colour))
        marks += QLatin1Char('W');
    if (isFailsafeColour(colour))
        marks += QLatin1Char('F');
    if (findJavaScriptColour(colour) != -1)
        marks += QLatin1Char('J');
    return marks;
}

} // namespace huebix
