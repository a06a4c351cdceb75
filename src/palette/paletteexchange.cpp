// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/paletteexchange.h"

#include "colour/codeformats.h"
#include "colour/onelinetext.h"
#include "palette/palettefile.h"
#include "palette/palettelines.h"
#include "palette/palettetext.h"

#include <QFileInfo>
#include <QIODevice>
#include <QSet>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace huebix {

namespace {


constexpr quint16 AdobeColourEntry = 0x0001;
// The longest name an entry can hold: its length, zero included, is a 16-bit number.
constexpr qsizetype AdobeMaxNameUnits = 0xFFFE;
constexpr quint16 AdobeNormalColour = 2;

bool isPlaceholder(const QString& shownName)
{
    return shownName.isEmpty() || shownName == TypeAColourName || shownName == NotJavaScriptColour;
}

void appendBig16(QByteArray& bytes, quint16 value)
{
    char raw[2];
    qToBigEndian(value, raw);
    bytes.append(raw, 2);
}

void appendBig32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToBigEndian(value, raw);
    bytes.append(raw, 4);
}

void appendBigFloat(QByteArray& bytes, float value)
{
    quint32 bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    appendBig32(bytes, bits);
}

QByteArray adobeColourBlock(QString name, const Rgb& colour)
{
    // A longer name is cut, never in the middle of a character beyond U+FFFF.
    if (name.size() > AdobeMaxNameUnits)
        name.truncate(name.at(AdobeMaxNameUnits).isLowSurrogate() && name.at(AdobeMaxNameUnits - 1).isHighSurrogate()
                          ? AdobeMaxNameUnits - 1
                          : AdobeMaxNameUnits);
    QByteArray body;
    // The name counts its UTF-16 units with the terminating zero.
    appendBig16(body, static_cast<quint16>(name.size() + 1));
    for (const QChar unit : name)
        appendBig16(body, unit.unicode());
    appendBig16(body, 0);
    body.append("RGB ", 4);
    appendBigFloat(body, static_cast<float>(colour.red / 255.0));
    appendBigFloat(body, static_cast<float>(colour.green / 255.0));
    appendBigFloat(body, static_cast<float>(colour.blue / 255.0));
    appendBig16(body, AdobeNormalColour);

    QByteArray block;
    appendBig16(block, AdobeColourEntry);
    appendBig32(block, static_cast<quint32>(body.size()));
    return block + body;
}

// A custom property name: lower case, every run of other characters than a-z and 0-9
// one '-', none at either end.
QString cssIdentifier(const QString& name)
{
    QString identifier;
    bool pendingDash = false;
    for (const QChar c : name.toLower()) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
            if (pendingDash && !identifier.isEmpty())
                identifier += QLatin1Char('-');
            pendingDash = false;
            identifier += c;
        } else {
            pendingDash = true;
        }
    }
    return identifier;
}

// The default palette's marks, which an import keeps where the file has no colour.
ImportedPalette defaultMarks()
{
    PaletteState defaults;
    resetColourMarks(defaults);
    ImportedPalette palette;
    palette.colours = defaults.loadedColours;
    palette.names = defaults.loadedNames;
    return palette;
}

int toChannel(double value)
{
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// Adds a colour to the palette being imported; false once all marks are filled. The name
// is made one a name box can show and a save keeps: control characters become blanks, a
// name beyond MaxMarkNameLength is cut, an empty one becomes the placeholder.
bool addImported(ImportedPalette& palette, const Rgb& colour, QString name)
{
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    name = name.trimmed();
    if (shortenMarkName(name))
        palette.namesShortened = true;
    const auto m = static_cast<size_t>(palette.fileColours);
    palette.colours[m] = colour;
    palette.names[m] = name.isEmpty() ? TypeAColourName : name;
    ++palette.fileColours;
    return palette.fileColours < MarkCount;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A GIMP colour line: three numbers, each after optional blanks, then blanks and the name.
std::optional<std::pair<Rgb, QString>> gimpColourLine(QStringView line)
{
    qsizetype at = 0;
    int channels[3] = {};
    for (int& channel : channels) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        const qsizetype start = at;
        while (at < line.size() && !isBlank(line[at]))
            ++at;
        bool ok = false;
        const double value = line.sliced(start, at - start).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        channel = toChannel(value);
    }
    // The numbers end at a blank or at the end of the line.
    return std::pair{Rgb{channels[0], channels[1], channels[2]}, line.sliced(at).toString()};
}

// Big-endian numbers read from a span that never reads past its end.
class BigEndianReader {
public:
    BigEndianReader(const char* data, qsizetype size) : m_data(data), m_left(size) {}
    qsizetype left() const { return m_left; }
    bool read16(quint16& value) { return take(value); }
    bool read32(quint32& value) { return take(value); }
    bool readFloat(float& value)
    {
        quint32 bits = 0;
        if (!take(bits))
            return false;
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }
    bool skip(qsizetype count)
    {
        if (count > m_left)
            return false;
        m_data += count;
        m_left -= count;
        return true;
    }
    const char* data() const { return m_data; }

private:
    template <typename T>
    bool take(T& value)
    {
        if (m_left < qsizetype(sizeof(T)))
            return false;
        value = qFromBigEndian<T>(m_data);
        m_data += sizeof(T);
        m_left -= sizeof(T);
        return true;
    }
    const char* m_data;
    qsizetype m_left;
};

enum class EntryResult { Colour, Skipped, Broken };

// One colour entry's body; RGB and Gray give a colour, other models are skipped.
EntryResult adobeEntry(BigEndianReader entry, Rgb& colour, QString& name)
{
    quint16 units = 0;
    if (!entry.read16(units) || qsizetype(units) * 2 > entry.left())
        return EntryResult::Broken;
    name.clear();
    bool ended = false;
    for (quint16 u = 0; u < units; ++u) {
        quint16 unit = 0;
        entry.read16(unit);
        ended = ended || unit == 0;
        if (!ended)
            name += QChar(unit);
    }
    if (entry.left() < 4)
        return EntryResult::Broken;
    const QByteArray model(entry.data(), 4);
    entry.skip(4);
    const int values = model == "RGB " ? 3 : model == "Gray" ? 1 : 0;
    if (values == 0)
        return EntryResult::Skipped;
    float read[3] = {};
    for (int v = 0; v < values; ++v) {
        if (!entry.readFloat(read[v]))
            return EntryResult::Broken;
        if (!std::isfinite(read[v]))
            return EntryResult::Skipped;
    }
    if (values == 1)
        read[1] = read[2] = read[0];
    colour = Rgb{toChannel(read[0] * 255.0), toChannel(read[1] * 255.0), toChannel(read[2] * 255.0)};
    return EntryResult::Colour;
}

const QLatin1String GimpHeader("GIMP Palette");

bool startsWithGimpHeader(const QByteArray& bytes)
{
    // The header is ASCII, after at most a UTF-8 byte-order mark: anything else is no GIMP
    // palette, whatever its text decodes to.
    const QByteArray header(GimpHeader.data(), GimpHeader.size());
    return bytes.startsWith(header) || (bytes.startsWith("\xEF\xBB\xBF") && bytes.sliced(3).startsWith(header));
}

} // namespace

bool looksLikeGimpPalette(const QByteArray& bytes)
{
    return startsWithGimpHeader(bytes);
}

bool looksLikeAdobeSwatches(const QByteArray& bytes)
{
    return bytes.startsWith("ASEF");
}

const ExchangeFormatRecord& exchangeFormatOf(ExchangeFormat format)
{
    // A case for every format and no default: a new format without a record does not compile.
    switch (format) {
    case ExchangeFormat::Gimp:
    case ExchangeFormat::Adobe:
    case ExchangeFormat::Css:
        for (const ExchangeFormatRecord& record : ExchangeFormats) {
            if (record.format == format)
                return record;
        }
        break;
    }
    Q_UNREACHABLE();
}

QStringList exportFilters()
{
    QStringList filters;
    for (const ExchangeFormatRecord& record : ExchangeFormats)
        filters.append(QLatin1String(record.filter));
    return filters;
}

QStringList importFilters()
{
    QStringList patterns;
    QStringList filters;
    for (const ExchangeFormatRecord& record : ExchangeFormats) {
        if (!record.read)
            continue;
        patterns.append(QLatin1Char('*') + QLatin1String(record.extension));
        filters.append(QLatin1String(record.filter));
    }
    filters.prepend(QStringLiteral("Palettes (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    return filters;
}

ExportTarget exportTargetFor(const QString& chosenPath, int selectedFilter)
{
    for (const ExchangeFormatRecord& record : ExchangeFormats) {
        if (chosenPath.endsWith(QLatin1String(record.extension), Qt::CaseInsensitive))
            return {chosenPath, record.format};
    }
    // A filter the dialog did not know of counts as the nearest one it offered.
    const qsizetype last = static_cast<qsizetype>(std::size(ExchangeFormats)) - 1;
    const ExchangeFormatRecord& chosen = ExchangeFormats[std::clamp<qsizetype>(selectedFilter, 0, last)];
    return {chosenPath + QLatin1String(chosen.extension), chosen.format};
}

bool isImportablePath(const QString& path)
{
    for (const ExchangeFormatRecord& record : ExchangeFormats) {
        if (record.read && path.endsWith(QLatin1String(record.extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString exportedPaletteName(const ExportTarget& target)
{
    const QString fileName = QFileInfo(target.path).fileName();
    return fileName.chopped(qstrlen(exchangeFormatOf(target.format).extension));
}

QString exportedMarkName(const QString& shownName, const Rgb& colour)
{
    return isPlaceholder(shownName) ? formatCodeText(HtmlHex, colour, QString()) : shownName;
}

QByteArray gimpPaletteBytes(const MarkNameTable& shownNames, const MarkColourTable& colours,
                            const QString& paletteName)
{
    // A line break inside a name would end its line and could start a colour line.
    QString text = QStringLiteral("GIMP Palette\nName: ") + oneLineText(paletteName)
                 + QStringLiteral("\nColumns: 6\n#\n");
    for (int m = 0; m < MarkCount; ++m) {
        const Rgb& c = colours[m];
        text += QStringLiteral("%1 %2 %3\t").arg(c.red, 3).arg(c.green, 3).arg(c.blue, 3)
              + oneLineText(exportedMarkName(shownNames[m], c)) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QByteArray adobeSwatchBytes(const MarkNameTable& shownNames, const MarkColourTable& colours)
{
    QByteArray bytes("ASEF", 4);
    appendBig16(bytes, 1);
    appendBig16(bytes, 0);
    appendBig32(bytes, MarkCount);
    for (int m = 0; m < MarkCount; ++m)
        bytes += adobeColourBlock(exportedMarkName(shownNames[m], colours[m]), colours[m]);
    return bytes;
}

QByteArray cssPaletteBytes(const MarkNameTable& shownNames, const MarkColourTable& colours)
{
    QString text = QStringLiteral(":root {\n");
    QSet<QString> used;
    for (int m = 0; m < MarkCount; ++m) {
        QString base = isPlaceholder(shownNames[m]) ? QString() : cssIdentifier(shownNames[m]);
        if (base.isEmpty())
            base = QStringLiteral("mark-%1").arg(m + 1);
        QString identifier = base;
        for (int n = 2; used.contains(identifier); ++n)
            identifier = base + QStringLiteral("-%1").arg(n);
        used.insert(identifier);
        text += QStringLiteral("  --") + identifier + QStringLiteral(": ")
              + formatCodeText(LowerCaseHtmlHex, colours[m], QString()) + QStringLiteral(";\n");
    }
    text += QStringLiteral("}\n");
    return text.toUtf8();
}

QByteArray exchangeBytes(ExchangeFormat format, const MarkNameTable& shownNames,
                         const MarkColourTable& colours, const QString& paletteName)
{
    return exchangeFormatOf(format).write(shownNames, colours, paletteName);
}

std::optional<ImportedPalette> readGimpPalette(const QByteArray& bytes)
{
    if (!startsWithGimpHeader(bytes))
        return std::nullopt;
    QString text = decodePaletteText(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringView view(text);
    if (!view.startsWith(GimpHeader))
        return std::nullopt;
    ImportedPalette palette = defaultMarks();
    // Lines end at CR LF, CR or LF; the first is the header.
    qsizetype from = 0;
    bool firstLine = true;
    while (from <= view.size()) {
        qsizetype end = from;
        while (end < view.size() && view[end] != u'\r' && view[end] != u'\n')
            ++end;
        const QStringView line = view.sliced(from, end - from);
        from = end + 1;
        if (end + 1 < view.size() && view[end] == u'\r' && view[end + 1] == u'\n')
            ++from;
        if (std::exchange(firstLine, false))
            continue;
        // Comments, the Name and Columns lines and anything else without three leading
        // numbers carry no colour.
        if (line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const auto colour = gimpColourLine(line);
        if (colour && !addImported(palette, colour->first, colour->second))
            break;
    }
    if (palette.fileColours == 0)
        return std::nullopt;
    return palette;
}

std::optional<ImportedPalette> readAdobeSwatches(const QByteArray& bytes)
{
    BigEndianReader file(bytes.constData(), bytes.size());
    quint16 major = 0;
    quint16 minor = 0;
    quint32 blockCount = 0;
    if (!bytes.startsWith("ASEF") || !file.skip(4) || !file.read16(major) || !file.read16(minor)
        || !file.read32(blockCount))
        return std::nullopt;
    // The block count is not trusted: the blocks are read until the bytes end.
    ImportedPalette palette = defaultMarks();
    while (file.left() > 0 && palette.fileColours < MarkCount) {
        quint16 type = 0;
        quint32 length = 0;
        if (!file.read16(type) || !file.read32(length) || qint64(length) > file.left())
            return std::nullopt;
        const BigEndianReader block(file.data(), qsizetype(length));
        file.skip(qsizetype(length));
        if (type != AdobeColourEntry)
            continue; // group starts and ends, and blocks of later versions
        Rgb colour;
        QString name;
        const EntryResult entry = adobeEntry(block, colour, name);
        if (entry == EntryResult::Broken)
            return std::nullopt;
        if (entry == EntryResult::Colour)
            addImported(palette, colour, name);
    }
    if (palette.fileColours == 0)
        return std::nullopt;
    return palette;
}

std::optional<ImportedPalette> readExchangePalette(const QByteArray& bytes)
{
    for (const ExchangeFormatRecord& record : ExchangeFormats) {
        if (record.read && record.recognises(bytes))
            return record.read(bytes);
    }
    return std::nullopt;
}

BoundedRead readBoundedFile(QIODevice& device)
{
    BoundedRead read;
    QByteArray& bytes = read.bytes;
    // One byte more than allowed is enough to know a file is too large. The buffer starts
    // at the size the device reports (palettes are a few kilobytes) and doubles when more
    // comes, so a small file never costs a buffer the size of the limit.
    constexpr qint64 Limit = MaxPaletteFileBytes + 1;
    constexpr qint64 FirstBuffer = 16 * 1024;
    const qint64 expected = device.isSequential() ? 0 : device.size() - device.pos() + 1;
    bytes.resize(std::clamp(expected, FirstBuffer, Limit));
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled == Limit)
                break;
            bytes.resize(std::min(2 * filled, Limit));
        }
        const qint64 got = device.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            read.readError = true;
            bytes.clear();
            return read;
        }
        if (got == 0)
            break;
        filled += got;
    }
    read.tooLarge = filled > MaxPaletteFileBytes;
    bytes.resize(read.tooLarge ? 0 : filled);
    return read;
}

} // namespace huebix
