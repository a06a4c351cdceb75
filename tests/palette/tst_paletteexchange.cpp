// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/paletteexchange.h"
#include "palette/palettefile.h"
#include "palette/palettelines.h"
#include "testfiles.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace huebix;
using huebix::testing::testDataFile;

Q_DECLARE_METATYPE(huebix::ExchangeFormat)

namespace {

QString describe(const Rgb& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red).arg(c.green).arg(c.blue);
}

// The palette behind the exchange.* golden files: placeholders, a repeated name, a name
// beyond Latin-1 and one beyond the Basic Multilingual Plane.
const MarkNameTable GoldenNames = {QStringLiteral("Gold"),
                                   TypeAColourName,
                                   NotJavaScriptColour,
                                   QStringLiteral("Café Crème"),
                                   QStringLiteral("Gold"),
                                   QString::fromUtf8("\xF0\x9F\x8C\xB9 Rose!")};
const MarkColourTable GoldenColours = {Rgb{255, 204, 0}, Rgb{255, 0, 0},   Rgb{0, 128, 255},
                                       Rgb{12, 34, 56},  Rgb{1, 2, 3},     Rgb{250, 128, 114}};
// The names those marks come back with: placeholders were exported as their hex codes.
const MarkNameTable GoldenImportedNames = {QStringLiteral("Gold"),       QStringLiteral("#FF0000"),
                                           QStringLiteral("#0080FF"),    QStringLiteral("Café Crème"),
                                           QStringLiteral("Gold"),       GoldenNames[5]};

MarkColourTable defaultColours()
{
    PaletteState state;
    resetColourMarks(state);
    return state.loadedColours;
}

// The swatch files' big-endian fields, written by Qt's data stream rather than by the
// exporter's own helpers, so a fault in those cannot make a fixture agree with it.
void appendBig16(QByteArray& bytes, quint16 value)
{
    QDataStream(&bytes, QIODevice::Append) << value;
}

void appendBig32(QByteArray& bytes, quint32 value)
{
    QDataStream(&bytes, QIODevice::Append) << value;
}

QByteArray aseHeader(quint32 blocks = 1)
{
    QByteArray bytes("ASEF\0\1\0\0", 8);
    appendBig32(bytes, blocks);
    return bytes;
}

// A block of the given type whose length field says claimed (the body's size when -1).
QByteArray aseBlock(quint16 type, const QByteArray& body, qint64 claimed = -1)
{
    QByteArray block;
    appendBig16(block, type);
    appendBig32(block, quint32(claimed < 0 ? body.size() : claimed));
    return block + body;
}

// The body of a colour entry named "A" (two units with the zero) with the given model and values.
QByteArray aseEntryBody(const char* model, const QByteArray& values, quint16 nameUnits = 2)
{
    QByteArray body;
    appendBig16(body, nameUnits);
    body.append("\0A\0\0", 4);
    body.append(model, 4);
    body += values;
    appendBig16(body, 2);
    return body;
}

QByteArray floats(std::initializer_list<float> values)
{
    QByteArray bytes;
    for (float v : values) {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        appendBig32(bytes, bits);
    }
    return bytes;
}

} // namespace

class PaletteExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void writersMatchGoldenFiles_data();
    void writersMatchGoldenFiles();
    void readersReadGoldenFiles_data();
    void readersReadGoldenFiles();
    void gimpLayoutWithComments();
    void adobeGroupsAndOtherModels();
    void namesThatDoNotFitTheFormat_data();
    void namesThatDoNotFitTheFormat();
    void controlCharactersInImportedNames_data();
    void controlCharactersInImportedNames();
    void adobeNameLengthFitsSixteenBits_data();
    void adobeNameLengthFitsSixteenBits();
    void longNamesAreCutAsOpenCutsThem();
    void refusals_data();
    void refusals();
    void readingStopsAfterSixColours();
    void cssNames_data();
    void cssNames();
    void exportTarget_data();
    void exportTarget();
    void importablePath_data();
    void importablePath();
    void everyChannelSurvivesARoundTrip_data();
    void everyChannelSurvivesARoundTrip();
    void boundedRead();
    void boundedReadInPieces_data();
    void boundedReadInPieces();
    void gimpLineEnds_data();
    void gimpLineEnds();
};

void PaletteExchangeTest::writersMatchGoldenFiles_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QString>("file");
    QTest::newRow("gimp") << ExchangeFormat::Gimp << QStringLiteral("exchange.gpl");
    QTest::newRow("adobe") << ExchangeFormat::Adobe << QStringLiteral("exchange.ase");
    QTest::newRow("css") << ExchangeFormat::Css << QStringLiteral("exchange.css");
}

void PaletteExchangeTest::writersMatchGoldenFiles()
{
    QFETCH(ExchangeFormat, format);
    QFETCH(QString, file);
    const QByteArray written = exchangeBytes(format, GoldenNames, GoldenColours, QStringLiteral("exchange"));
    QCOMPARE(written, testDataFile(file));
}

void PaletteExchangeTest::readersReadGoldenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("gimp") << QStringLiteral("exchange.gpl");
    QTest::newRow("adobe") << QStringLiteral("exchange.ase");
}

void PaletteExchangeTest::readersReadGoldenFiles()
{
    QFETCH(QString, file);
    const auto palette = readExchangePalette(testDataFile(file));
    QVERIFY(palette);
    QCOMPARE(palette->fileColours, 6);
    for (int m = 0; m < MarkCount; ++m) {
        QCOMPARE(describe(palette->colours[m]), describe(GoldenColours[m]));
        QCOMPARE(palette->names[m], GoldenImportedNames[m]);
    }
}

void PaletteExchangeTest::gimpLayoutWithComments()
{
    // Comment lines, the Name and Columns lines, an entry without a name, values out of
    // range, a fraction, blanks around a name and more colours than marks.
    const auto palette = readGimpPalette(testDataFile(QStringLiteral("gimp-comments.gpl")));
    QVERIFY(palette);
    QCOMPARE(palette->fileColours, 6);
    const Rgb colours[] = {{0, 0, 0}, {255, 255, 255}, {18, 52, 86}, {255, 0, 128}, {7, 8, 9}, {10, 11, 12}};
    const char* names[] = {"Black", "White", "Type a colour name", "Out of range", "Spaced name", "Sixth"};
    for (int m = 0; m < MarkCount; ++m) {
        QCOMPARE(describe(palette->colours[m]), describe(colours[m]));
        QCOMPARE(palette->names[m], QString::fromLatin1(names[m]));
    }

    // CR LF line ends, a byte-order mark and tabs between the numbers read the same way.
    const auto crlf = readGimpPalette("\xEF\xBB\xBFGIMP Palette\r\nName: x\r\n1\t2\t3\tTabbed\r\n");
    QVERIFY(crlf);
    QCOMPARE(crlf->fileColours, 1);
    QCOMPARE(describe(crlf->colours[0]), QStringLiteral("1,2,3"));
    QCOMPARE(crlf->names[0], QStringLiteral("Tabbed"));
    // Marks beyond the file's colours keep the default palette's colour and the placeholder.
    QCOMPARE(describe(crlf->colours[1]), describe(defaultColours()[1]));
    QCOMPARE(crlf->names[5], TypeAColourName);
}

void PaletteExchangeTest::adobeGroupsAndOtherModels()
{
    // A group around a CMYK, an RGB, a Gray and a LAB entry, then an unnamed RGB entry.
    const auto palette = readAdobeSwatches(testDataFile(QStringLiteral("adobe-group-cmyk.ase")));
    QVERIFY(palette);
    QCOMPARE(palette->fileColours, 3);
    QCOMPARE(describe(palette->colours[0]), QStringLiteral("51,153,255"));
    QCOMPARE(palette->names[0], QStringLiteral("Sky"));
    QCOMPARE(describe(palette->colours[1]), QStringLiteral("128,128,128"));
    QCOMPARE(palette->names[1], QStringLiteral("Mid grey"));
    QCOMPARE(describe(palette->colours[2]), QStringLiteral("255,0,64"));
    QCOMPARE(palette->names[2], TypeAColourName);
    for (int m = 3; m < MarkCount; ++m) {
        QCOMPARE(describe(palette->colours[m]), describe(defaultColours()[m]));
        QCOMPARE(palette->names[m], TypeAColourName);
    }
}

void PaletteExchangeTest::namesThatDoNotFitTheFormat_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("imported");
    // A name read from a palette file may hold a line feed; it must not start a colour line.
    QTest::newRow("line break in a gimp name") << ExchangeFormat::Gimp << "Sky\n1 2 3\tfake\r" << "Sky 1 2 3 fake";
    QTest::newRow("line break in an adobe name") << ExchangeFormat::Adobe << "Sky\n" << "Sky";
}

void PaletteExchangeTest::namesThatDoNotFitTheFormat()
{
    QFETCH(ExchangeFormat, format);
    QFETCH(QString, name);
    QFETCH(QString, imported);
    MarkNameTable names = GoldenNames;
    names[1] = name;
    const auto palette = readExchangePalette(exchangeBytes(format, names, GoldenColours, QStringLiteral("line\nbreak")));
    QVERIFY(palette);
    QCOMPARE(palette->fileColours, 6);
    QCOMPARE(palette->names[1], imported);
    for (int m = 0; m < MarkCount; ++m)
        QCOMPARE(describe(palette->colours[m]), describe(GoldenColours[m]));
    QCOMPARE(palette->names[2], GoldenImportedNames[2]);
}

void PaletteExchangeTest::controlCharactersInImportedNames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("imported");
    // Every C0 control and DEL, between two letters of a name, as each reader meets it. A
    // zero unit ends a swatch name, and a line feed or carriage return ends a GIMP line.
    QList<char16_t> controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls.append(c);
    controls.append(0x7F);
    for (const char16_t c : controls) {
        if (c != 0) {
            QByteArray body;
            appendBig16(body, 4);
            for (const char16_t unit : {char16_t('A'), c, char16_t('B'), char16_t(0)})
                appendBig16(body, unit);
            body.append("RGB ", 4);
            body += floats({0, 0, 1});
            appendBig16(body, 2);
            QTest::addRow("adobe U+%04X", unsigned(c)) << aseHeader() + aseBlock(0x0001, body) << QStringLiteral("A B");
        }
        if (c != '\n' && c != '\r') {
            const QByteArray line = QByteArray("0 0 255 A") + char(c) + QByteArray("B\n");
            QTest::addRow("gimp U+%04X", unsigned(c)) << QByteArray("GIMP Palette\n") + line << QStringLiteral("A B");
        }
    }
}

void PaletteExchangeTest::controlCharactersInImportedNames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, imported);
    const auto palette = readExchangePalette(bytes);
    QVERIFY(palette);
    QCOMPARE(palette->fileColours, 1);
    QCOMPARE(describe(palette->colours[0]), QStringLiteral("0,0,255"));
    QCOMPARE(palette->names[0], imported);
}

void PaletteExchangeTest::adobeNameLengthFitsSixteenBits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("units");
    QTest::newRow("over 65534 units") << QString(70000, QLatin1Char('n')) << 65534;
    // Never cut inside a character beyond U+FFFF.
    const QString rose = QString::fromUtf8("\xF0\x9F\x8C\xB9");
    QTest::newRow("before a surrogate pair") << QString(65533, QLatin1Char('n')) + rose + QStringLiteral("tail") << 65533;
}

void PaletteExchangeTest::adobeNameLengthFitsSixteenBits()
{
    QFETCH(QString, name);
    QFETCH(int, units);
    MarkNameTable names = GoldenNames;
    names[0] = name;
    const QByteArray bytes = adobeSwatchBytes(names, GoldenColours);
    // The first entry's name length follows the header (12 bytes) and its block header (6).
    QCOMPARE(int(qFromBigEndian<quint16>(bytes.constData() + 18)), units + 1);
    QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + 20 + 2 * units), quint16(0));
    const auto palette = readAdobeSwatches(bytes);
    QVERIFY(palette);
    QCOMPARE(palette->fileColours, 6);
    QCOMPARE(palette->names[1], GoldenImportedNames[1]);
}

void PaletteExchangeTest::longNamesAreCutAsOpenCutsThem()
{
    // A name longer than a save keeps is cut, never inside a character beyond U+FFFF.
    const QString rose = QString::fromUtf8("\xF0\x9F\x8C\xB9");
    const QString straddling = QString(MaxMarkNameLength - 1, QLatin1Char('n')) + rose;
    const QByteArray bytes = "GIMP Palette\n1 2 3 " + QByteArray(MaxMarkNameLength + 10, 'x') + "\n4 5 6 "
                           + straddling.toUtf8() + "\n7 8 9 short\n";
    const auto palette = readGimpPalette(bytes);
    QVERIFY(palette);
    QVERIFY(palette->namesShortened);
    QCOMPARE(palette->names[0], QString(MaxMarkNameLength, QLatin1Char('x')));
    QCOMPARE(palette->names[1], QString(MaxMarkNameLength - 1, QLatin1Char('n')));
    QCOMPARE(palette->names[2], QStringLiteral("short"));
    QVERIFY(!readGimpPalette("GIMP Palette\n7 8 9 short\n")->namesShortened);
}

void PaletteExchangeTest::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray rgb = floats({0.5f, 0.5f, 0.5f});
    const QByteArray goodEntry = aseBlock(0x0001, aseEntryBody("RGB ", rgb));

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a Huebix palette file") << QByteArray("THIS FILE WAS MADE IN HUEBIX. DO NOT EDIT.\r\n");
    QTest::newRow("a style sheet") << testDataFile(QStringLiteral("exchange.css"));
    QTest::newRow("gimp header only") << QByteArray("GIMP Palette\n");
    QTest::newRow("gimp header not first") << QByteArray("\nGIMP Palette\n1 2 3 x\n");
    QTest::newRow("gimp two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFGIMP Palette\n1 2 3 x\n");
    // Not valid UTF-8, so the bytes of the mark are three Windows-1252 characters.
    QTest::newRow("gimp mark in a Windows-1252 file") << QByteArray("\xEF\xBB\xBFGIMP Palette\n1 2 3 Caf\xE9\n");
    QTest::newRow("gimp comments only") << QByteArray("GIMP Palette\nName: x\n#\n# 1 2 3 commented\n");
    QTest::newRow("gimp two numbers") << QByteArray("GIMP Palette\n1 2\n");
    QTest::newRow("gimp not numbers") << QByteArray("GIMP Palette\nred green blue\n0x10 2 3\n");
    QTest::newRow("gimp infinite") << QByteArray("GIMP Palette\ninf 2 3 x\nnan 1 1\n");
    QTest::newRow("ase signature only") << QByteArray("ASEF");
    QTest::newRow("ase cut in the header") << QByteArray("ASEF\0\1\0\0\0", 9);
    QTest::newRow("ase no blocks") << aseHeader(0);
    QTest::newRow("ase block count lies") << aseHeader(1000);
    QTest::newRow("ase cut block header") << aseHeader() + QByteArray("\0\1\0\0", 4);
    QTest::newRow("ase block longer than file") << aseHeader() + aseBlock(0x0001, aseEntryBody("RGB ", rgb), 1000);
    QTest::newRow("ase block length 4 GiB") << aseHeader() + aseBlock(0x0001, aseEntryBody("RGB ", rgb), 0xFFFFFFFF);
    QTest::newRow("ase group longer than file") << aseHeader() + aseBlock(0xC001, QByteArray(4, '\0'), 0x7FFFFFFF);
    QTest::newRow("ase name longer than block") << aseHeader() + aseBlock(0x0001, aseEntryBody("RGB ", rgb, 0xFFFF));
    QTest::newRow("ase values cut") << aseHeader() + aseBlock(0x0001, aseEntryBody("RGB ", rgb).left(16));
    QTest::newRow("ase model cut") << aseHeader() + aseBlock(0x0001, aseEntryBody("RGB ", rgb).left(8));
    QTest::newRow("ase empty entry") << aseHeader() + aseBlock(0x0001, QByteArray());
    // The last entry ends after its name; the group end that follows must not be read as its model.
    QTest::newRow("ase last entry cut before its model")
        << aseHeader(3) + goodEntry + aseBlock(0x0001, aseEntryBody("RGB ", rgb).left(6)) + aseBlock(0xC002, QByteArray());
    QTest::newRow("ase broken block after a good one") << aseHeader(2) + goodEntry + aseBlock(0x0001, QByteArray(), 9);
    QTest::newRow("ase only CMYK") << aseHeader() + aseBlock(0x0001, aseEntryBody("CMYK", floats({0, 0, 0, 1})));
    QTest::newRow("ase not a number") << aseHeader() + aseBlock(0x0001, aseEntryBody("RGB ", floats({NAN, 0, 0})));
}

void PaletteExchangeTest::refusals()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!readExchangePalette(bytes));
}

void PaletteExchangeTest::readingStopsAfterSixColours()
{
    // Blocks after the sixth colour are never read, whatever they claim.
    QByteArray bytes = aseHeader(7);
    for (int i = 0; i < 6; ++i)
        bytes += aseBlock(0x0001, aseEntryBody("RGB ", floats({0, float(i) / 255.0f, 1})));
    bytes += aseBlock(0x0001, QByteArray(), 0xFFFFFFF0);
    const auto palette = readAdobeSwatches(bytes);
    QVERIFY(palette);
    QCOMPARE(palette->fileColours, 6);
    QCOMPARE(describe(palette->colours[5]), QStringLiteral("0,5,255"));
    QCOMPARE(palette->names[5], QStringLiteral("A"));
}

void PaletteExchangeTest::cssNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("properties");
    const QString placeholder = TypeAColourName;
    QTest::newRow("runs of other characters")
        << QStringList{"Sea Green", "--Hello__World--", "R2-D2", "UPPER case", "a  -  b", "x"}
        << QStringList{"sea-green", "hello-world", "r2-d2", "upper-case", "a-b", "x"};
    QTest::newRow("nothing left, placeholders and empty names")
        << QStringList{"!!!", "ÄÖÜ", placeholder, NotJavaScriptColour, "", "ok"}
        << QStringList{"mark-1", "mark-2", "mark-3", "mark-4", "mark-5", "ok"};
    QTest::newRow("repeated names in mark order")
        << QStringList{"Gold", "gold", "GOLD!", "gold-2", "Mark 1", "!"}
        << QStringList{"gold", "gold-2", "gold-3", "gold-2-2", "mark-1", "mark-6"};
}

void PaletteExchangeTest::cssNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, properties);
    MarkNameTable table;
    std::copy(names.begin(), names.end(), table.begin());
    MarkColourTable colours{};
    colours[0] = Rgb{171, 205, 239};
    QString expected = QStringLiteral(":root {\n");
    for (int m = 0; m < MarkCount; ++m)
        expected += QStringLiteral("  --%1: %2;\n").arg(properties[m], m == 0 ? "#abcdef" : "#000000");
    expected += QStringLiteral("}\n");
    QCOMPARE(QString::fromUtf8(cssPaletteBytes(table, colours)), expected);
}

void PaletteExchangeTest::exportTarget_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<ExchangeFormat>("format");
    QTest::newRow("own extension wins over the filter") << "/p/a.gpl" << 2 << "/p/a.gpl" << ExchangeFormat::Gimp;
    QTest::newRow("extension in upper case") << "/p/a.ASE" << 0 << "/p/a.ASE" << ExchangeFormat::Adobe;
    QTest::newRow("css") << "/p/a.css" << 1 << "/p/a.css" << ExchangeFormat::Css;
    QTest::newRow("no extension, gimp filter") << "/p/a" << 0 << "/p/a.gpl" << ExchangeFormat::Gimp;
    QTest::newRow("no extension, adobe filter") << "/p/a" << 1 << "/p/a.ase" << ExchangeFormat::Adobe;
    QTest::newRow("other extension, css filter") << "/p/a.txt" << 2 << "/p/a.txt.css" << ExchangeFormat::Css;
    QTest::newRow("extension only in the folder") << "/p.gpl/a" << 1 << "/p.gpl/a.ase" << ExchangeFormat::Adobe;
}

void PaletteExchangeTest::exportTarget()
{
    QFETCH(QString, chosen);
    QFETCH(int, filter);
    QFETCH(QString, path);
    QFETCH(ExchangeFormat, format);
    const ExportTarget target = exportTargetFor(chosen, filter);
    QCOMPARE(target.path, path);
    QCOMPARE(target.format, format);
}

// A palette named on the command line is imported when Import reads its kind, else opened.
void PaletteExchangeTest::importablePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("importable");
    QTest::newRow("gimp") << "/p/a.gpl" << true;
    QTest::newRow("adobe in upper case") << "/p/a.ASE" << true;
    QTest::newRow("css is written, not read") << "/p/a.css" << false;
    QTest::newRow("huebix palette") << "/p/a.txt" << false;
    QTest::newRow("extension only in the folder") << "/p.gpl/a" << false;
}

void PaletteExchangeTest::importablePath()
{
    QFETCH(QString, path);
    QFETCH(bool, importable);
    QCOMPARE(isImportablePath(path), importable);
}

void PaletteExchangeTest::everyChannelSurvivesARoundTrip_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::newRow("gimp") << ExchangeFormat::Gimp;
    QTest::newRow("adobe") << ExchangeFormat::Adobe;
}

void PaletteExchangeTest::everyChannelSurvivesARoundTrip()
{
    QFETCH(ExchangeFormat, format);
    const MarkNameTable names = {QStringLiteral("One"), QStringLiteral("Zwei"), QStringLiteral("Trois"),
                                 QStringLiteral("Четыре"), QStringLiteral("五"), QStringLiteral("Six six")};
    for (int first = 0; first < 256; first += MarkCount) {
        MarkColourTable colours{};
        for (int m = 0; m < MarkCount; ++m) {
            const int v = std::min(255, first + m);
            colours[m] = Rgb{v, 255 - v, (v * 7) % 256};
        }
        const auto palette = readExchangePalette(exchangeBytes(format, names, colours, QStringLiteral("p")));
        QVERIFY(palette);
        for (int m = 0; m < MarkCount; ++m) {
            QCOMPARE(describe(palette->colours[m]), describe(colours[m]));
            QCOMPARE(palette->names[m], names[m]);
        }
    }
}

void PaletteExchangeTest::boundedRead()
{
    QByteArray bytes(MaxPaletteFileBytes, 'x');
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BoundedRead read = readBoundedFile(buffer);
    QVERIFY(!read.tooLarge && !read.readError);
    QCOMPARE(read.bytes.size(), MaxPaletteFileBytes);
    buffer.close();

    bytes.append(MaxPaletteFileBytes, 'y');
    buffer.open(QIODevice::ReadOnly);
    read = readBoundedFile(buffer);
    QVERIFY(read.tooLarge);
    QVERIFY(read.bytes.isEmpty());
    // Only one byte past the limit was read.
    QCOMPARE(buffer.pos(), MaxPaletteFileBytes + 1);
}

namespace {

// A pipe-like device: no size known beforehand, and at most a few bytes per read.
class TrickleDevice : public QIODevice {
public:
    explicit TrickleDevice(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min({maxSize, qint64(m_bytes.size() - m_at), qint64(7000)});
        std::memcpy(data, m_bytes.constData() + m_at, size_t(count));
        m_at += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

} // namespace

void PaletteExchangeTest::boundedReadInPieces_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("small") << qint64(3000);
    QTest::newRow("past the first buffer") << qint64(40000);
    QTest::newRow("at the limit") << MaxPaletteFileBytes;
    QTest::newRow("one past the limit") << MaxPaletteFileBytes + 1;
}

// The buffer grows as the bytes come; every byte arrives in order, and the limit holds.
void PaletteExchangeTest::boundedReadInPieces()
{
    QFETCH(qint64, size);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 251);
    TrickleDevice device(bytes);
    const BoundedRead read = readBoundedFile(device);
    QVERIFY(!read.readError);
    QCOMPARE(read.tooLarge, size > MaxPaletteFileBytes);
    if (!read.tooLarge)
        QVERIFY(read.bytes == bytes);
}

void PaletteExchangeTest::gimpLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("LF") << QByteArray("GIMP Palette\n1 2 3 A\n4 5 6 B") << QStringList{"A", "B"};
    QTest::newRow("CR") << QByteArray("GIMP Palette\r1 2 3 A\r4 5 6 B\r") << QStringList{"A", "B"};
    QTest::newRow("LF CR is two ends") << QByteArray("GIMP Palette\n\r1 2 3 A\n\r4 5 6 B\n") << QStringList{"A", "B"};
    QTest::newRow("mixed, empty lines")
        << QByteArray("GIMP Palette\r\n\r\n1 2 3 A\r\r\n\n4 5 6 B\r\n") << QStringList{"A", "B"};
    QTest::newRow("header line with more on it") << QByteArray("GIMP Palette 2\n1 2 3 A") << QStringList{"A"};
    // The header line itself never holds a colour.
    QTest::newRow("numbers on the header line") << QByteArray("GIMP Palette 7 8 9 X\n1 2 3 A") << QStringList{"A"};
}

void PaletteExchangeTest::gimpLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    const auto palette = readGimpPalette(bytes);
    QVERIFY(palette);
    QCOMPARE(palette->fileColours, names.size());
    for (int m = 0; m < palette->fileColours; ++m)
        QCOMPARE(palette->names[m], names[m]);
    QCOMPARE(describe(palette->colours[0]), QStringLiteral("1,2,3"));
}

QTEST_GUILESS_MAIN(PaletteExchangeTest)
#include "tst_paletteexchange.moc"
