// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/palettefile.h"
#include "palette/palettelines.h"
#include "palette/palettetext.h"
#include "testfiles.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace huebix;
using huebix::testing::testDataFile;

Q_DECLARE_METATYPE(huebix::Rgb)
Q_DECLARE_METATYPE(huebix::MarkColourTable)
Q_DECLARE_METATYPE(huebix::MarkNameTable)

namespace {

PaletteLinesResult collectFromBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return collectPaletteLines(buffer);
}

QStringList defaultPaletteLines()
{
    PaletteState state;
    resetColourMarks(state);
    return paletteFileLines(state.loadedNames, state.loadedColours, QString());
}

MarkColourTable defaultColours()
{
    PaletteState state;
    resetColourMarks(state);
    return state.loadedColours;
}

// The six marks of the older-layout fixtures.
const MarkColourTable FixtureColours = {Rgb{255, 128, 64}, Rgb{0, 128, 0},     Rgb{0, 0, 0},
                                        Rgb{135, 206, 235}, Rgb{194, 178, 128}, Rgb{255, 255, 255}};
const MarkNameTable FixtureNames = {QStringLiteral("Brick"), QStringLiteral("Grün"),
                                    QString(),               QStringLiteral("Sky blue"),
                                    QStringLiteral("Sand"),  QStringLiteral("White")};

} // namespace

class PaletteFileTest : public QObject {
    Q_OBJECT

private slots:
    void defaultPaletteMatchesGoldenFile();
    void writtenFileReadsBack_data();
    void writtenFileReadsBack();
    void customLine_data();
    void customLine();
    void notJavaScriptColourWrittenAsPlaceholder();
    void currentColourLine_data();
    void currentColourLine();
    void header_data();
    void header();
    void lineCount_data();
    void lineCount();
    void lineFeedOnlyFileRejected();
    void olderLayoutFixtures_data();
    void olderLayoutFixtures();
    void olderLayoutLines_data();
    void olderLayoutLines();
    void rejectedFileKeepsLoadedMarks();
    void savingRenewsSnapshotOnlyWhenWritten();
};

void PaletteFileTest::defaultPaletteMatchesGoldenFile()
{
    const QByteArray golden = testDataFile(QStringLiteral("palette-default.txt"));
    const QByteArray written = encodePaletteFile(defaultPaletteLines());
    // Line by line first, so that a difference shows where it is.
    QCOMPARE(QString::fromLatin1(written).split(QStringLiteral("\r\n")),
             QString::fromLatin1(golden).split(QStringLiteral("\r\n")));
    QCOMPARE(written, golden);
}

void PaletteFileTest::writtenFileReadsBack_data()
{
    QTest::addColumn<MarkNameTable>("names");
    QTest::addColumn<MarkColourTable>("colours");
    QTest::addColumn<QString>("customFormat");
    QTest::addColumn<MarkNameTable>("expectedNames");

    const MarkNameTable unnamed = {TypeAColourName, TypeAColourName, TypeAColourName,
                                   TypeAColourName, TypeAColourName, TypeAColourName};
    QTest::newRow("default-palette") << unnamed << defaultColours() << QString() << unnamed;

    const MarkNameTable names = {QStringLiteral("Grün €"), QStringLiteral("日本"), QString(),
                                 QStringLiteral("  two blanks  "), NotJavaScriptColour,
                                 QStringLiteral("a,b [c] 1,2,3")};
    MarkNameTable expected = names;
    expected[4] = TypeAColourName;
    const MarkColourTable colours = {Rgb{0, 0, 0},    Rgb{255, 255, 255}, Rgb{18, 52, 171},
                                     Rgb{255, 204, 0}, Rgb{1, 2, 3},       Rgb{219, 100, 7}};
    QTest::newRow("names-and-colours") << names << colours << QStringLiteral("%%UR%%, %LD%")
                                       << expected;
    const MarkNameTable ansiNames = {QStringLiteral("Grün €"), QStringLiteral("Œuvre ™"),
                                     QStringLiteral("Ã©"), QStringLiteral("x"),
                                     QStringLiteral("y"), QStringLiteral("z")};
    QTest::newRow("windows-1252-names") << ansiNames << colours << QString() << ansiNames;
    QTest::newRow("template-with-151-line-breaks")
        << unnamed << defaultColours() << QStringLiteral("%DR%\r\n").repeated(151) << unnamed;
}

void PaletteFileTest::writtenFileReadsBack()
{
    QFETCH(MarkNameTable, names);
    QFETCH(MarkColourTable, colours);
    QFETCH(QString, customFormat);
    QFETCH(MarkNameTable, expectedNames);

    const QStringList lines = paletteFileLines(names, colours, customFormat);
    QCOMPARE(lines.size(), 100);
    const PaletteLinesResult collected = collectFromBytes(encodePaletteFile(lines));
    QCOMPARE(collected.lines, lines);

    PaletteState state;
    QVERIFY(readPaletteFile(collected.lines, state));
    QCOMPARE(state.loadedColours, colours);
    QCOMPARE(state.loadedNames, expectedNames);
}

void PaletteFileTest::customLine_data()
{
    QTest::addColumn<QString>("customFormat");
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QString>("expected");

    QTest::newRow("upper-hex-tokens") << QStringLiteral("%UR%%UG%%UB%") << Rgb{255, 204, 0}
                                      << QStringLiteral("Custom: FFCC00");
    QTest::newRow("long-decimal") << QStringLiteral("%LD%") << Rgb{0, 0, 255}
                                  << QStringLiteral("Custom: 16711680");
    QTest::newRow("empty-template") << QString() << Rgb{0, 0, 255} << QStringLiteral("Custom:");
    QTest::newRow("literal-only") << QStringLiteral(" x ") << Rgb{0, 0, 0}
                                  << QStringLiteral("Custom:  x ");
    // Line breaks and tabs of a stored template are written as blanks, CR LF as one.
    QTest::newRow("cr-lf-in-template") << QStringLiteral("x\r\ny%DR%") << Rgb{7, 0, 0}
                                       << QStringLiteral("Custom: x y7");
    QTest::newRow("cr-lf-tab-in-template") << QStringLiteral("a\rb\nc\td\n\re") << Rgb{0, 0, 0}
                                           << QStringLiteral("Custom: a b c d  e");
}

void PaletteFileTest::customLine()
{
    QFETCH(QString, customFormat);
    QFETCH(Rgb, colour);
    QFETCH(QString, expected);

    MarkColourTable colours = defaultColours();
    colours[0] = colour;
    colours[5] = colour;
    const MarkNameTable names{};
    const QStringList lines = paletteFileLines(names, colours, customFormat);
    QCOMPARE(lines.at(29), expected); // last line of mark 0's block
    QCOMPARE(lines.at(99), expected); // last line of the file, mark 5's block
}

void PaletteFileTest::notJavaScriptColourWrittenAsPlaceholder()
{
    QCOMPARE(writtenMarkName(NotJavaScriptColour), TypeAColourName);
    QCOMPARE(writtenMarkName(QStringLiteral("not javascript colour")),
             QStringLiteral("not javascript colour"));

    MarkNameTable names = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d"), QStringLiteral("e"), NotJavaScriptColour};
    const QStringList lines = paletteFileLines(names, defaultColours(), QString());
    QCOMPARE(lines.at(14), TypeAColourName);                        // line 15
    QCOMPARE(lines.at(87), QStringLiteral("[Type a colour name]")); // line 88
    QCOMPARE(lines.at(4), QStringLiteral("a"));
    QCOMPARE(lines.at(17), QStringLiteral("[a]"));
}

void PaletteFileTest::currentColourLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Rgb>("colour");

    QTest::newRow("plain") << "10,20,30" << true << Rgb{10, 20, 30};
    QTest::newRow("blanks-around") << "10, 20 ,30" << true << Rgb{10, 20, 30};
    QTest::newRow("many-blanks") << "  10  ,  20  ,  30  " << true << Rgb{10, 20, 30};
    QTest::newRow("half-to-even-down") << "12.5,0,0" << true << Rgb{12, 0, 0};
    QTest::newRow("half-to-even-up") << "13.5,0,0" << true << Rgb{14, 0, 0};
    QTest::newRow("half-zero") << "0.5,2.5,254.5" << true << Rgb{0, 2, 254};
    QTest::newRow("above-half") << "12.51,0.6,1.49999" << true << Rgb{13, 1, 1};
    QTest::newRow("half-with-zeros") << "12.500,0,0" << true << Rgb{12, 0, 0};
    QTest::newRow("point-without-fraction") << "7.,0,0" << true << Rgb{7, 0, 0};
    QTest::newRow("fraction-without-whole") << ".6,0,0" << true << Rgb{1, 0, 0};
    QTest::newRow("leading-zeros") << "007,0255,000" << true << Rgb{7, 255, 0};
    // 2^32 + 5: a whole part of ten digits is refused before it could wrap round to 5.
    QTest::newRow("ten-digits-that-would-wrap") << "4294967301,0,0" << false << Rgb{};
    QTest::newRow("extra-fields-ignored") << "1,2,3,4" << true << Rgb{1, 2, 3};
    QTest::newRow("extra-junk-field-ignored") << "1,2,3,x" << true << Rgb{1, 2, 3};
    QTest::newRow("plus-sign") << "+5,0,0" << true << Rgb{5, 0, 0};
    QTest::newRow("negative-zero") << "-0,-0.4,0" << true << Rgb{0, 0, 0};
    QTest::newRow("rounds-into-range") << "255.4,0,0" << true << Rgb{255, 0, 0};

    QTest::newRow("letter") << "x,0,0" << false << Rgb{};
    QTest::newRow("two-fields") << "10,20" << false << Rgb{};
    QTest::newRow("above-255") << "300,0,0" << false << Rgb{};
    QTest::newRow("256") << "0,0,256" << false << Rgb{};
    QTest::newRow("rounds-out-of-range") << "255.5,0,0" << false << Rgb{};
    QTest::newRow("negative") << "-1,0,0" << false << Rgb{};
    QTest::newRow("rounds-negative") << "-0.6,0,0" << false << Rgb{};
    QTest::newRow("empty-field") << "1,,3" << false << Rgb{};
    QTest::newRow("blank-field") << "1, ,3" << false << Rgb{};
    QTest::newRow("empty-line") << "" << false << Rgb{};
    QTest::newRow("inner-blank") << "1 2,0,0" << false << Rgb{};
    QTest::newRow("hex-prefix") << "0x10,0,0" << false << Rgb{};
    QTest::newRow("vb-hex") << "&H10,0,0" << false << Rgb{};
    QTest::newRow("exponent") << "1e2,0,0" << false << Rgb{};
    QTest::newRow("point-alone") << ".,0,0" << false << Rgb{};
    QTest::newRow("sign-alone") << "+,0,0" << false << Rgb{};
    QTest::newRow("two-points") << "1.2.3,0,0" << false << Rgb{};
    QTest::newRow("decimal-comma-splits") << "1;5,0,0" << false << Rgb{};
    QTest::newRow("tab") << "\t1,0,0" << false << Rgb{};
    QTest::newRow("huge") << "99999999999999999999,0,0" << false << Rgb{};
    QTest::newRow("arabic-indic-digit") << QStringLiteral("\u0661,0,0") << false << Rgb{};
}

void PaletteFileTest::currentColourLine()
{
    QFETCH(QString, line);
    QFETCH(bool, valid);
    QFETCH(Rgb, colour);

    QStringList lines = defaultPaletteLines();
    lines[5] = line;  // mark 0
    lines[15] = line; // mark 5, the last line read
    PaletteState state;
    QCOMPARE(readPaletteFile(lines, state), valid);
    if (valid) {
        QCOMPARE(state.loadedColours[0], colour);
        QCOMPARE(state.loadedColours[5], colour);
        QCOMPARE(state.loadedColours[1], (Rgb{255, 255, 0}));
    }
}

void PaletteFileTest::header_data()
{
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<bool>("ansiName"); // a name that makes the file Windows-1252
    QTest::addColumn<bool>("valid");

    const QByteArray header("THIS FILE WAS MADE IN HUEBIX. DO NOT EDIT.");
    const QByteArray bom("\xEF\xBB\xBF");
    QTest::newRow("exact") << header << false << true;
    QTest::newRow("exact-ansi-file") << header << true << true;
    QTest::newRow("letter-case") << header.toLower() << false << false;
    QTest::newRow("leading-blank") << " " + header << false << false;
    QTest::newRow("trailing-blank") << header + " " << false << false;
    QTest::newRow("utf8-bom") << bom + header << false << false;
    QTest::newRow("utf8-bom-ansi-file") << bom + header << true << false;
    QTest::newRow("older-header-on-current-layout") << QByteArray("DO NOT EDIT THIS FILE.") << false
                                                    << false;
    QTest::newRow("empty") << QByteArray() << false << false;
}

void PaletteFileTest::header()
{
    QFETCH(QByteArray, firstLine);
    QFETCH(bool, ansiName);
    QFETCH(bool, valid);

    QByteArray bytes = testDataFile(QStringLiteral("palette-default.txt"));
    bytes.replace(0, bytes.indexOf("\r\n"), firstLine);
    if (ansiName)
        bytes.replace("\r\nType a colour name\r\n255,0,0\r\n", "\r\nGr\xFCn\r\n255,0,0\r\n");
    const PaletteLinesResult collected = collectFromBytes(bytes);
    PaletteState state;
    QCOMPARE(readPaletteFile(collected.lines, state), valid);
    if (valid && ansiName)
        QCOMPARE(state.loadedNames[0], QStringLiteral("Grün"));
}

void PaletteFileTest::lineCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("valid");

    QTest::newRow("100-lines") << 100 << true;
    QTest::newRow("16-lines") << 16 << true;
    QTest::newRow("15-lines") << 15 << false;
    QTest::newRow("header-only") << 1 << false;
    QTest::newRow("no-lines") << 0 << false;
}

void PaletteFileTest::lineCount()
{
    QFETCH(int, count);
    QFETCH(bool, valid);

    const QStringList lines = defaultPaletteLines().first(count);
    PaletteState state;
    QCOMPARE(readPaletteFile(lines, state), valid);
    if (valid)
        QCOMPARE(state.loadedColours, defaultColours());
}

void PaletteFileTest::lineFeedOnlyFileRejected()
{
    QByteArray bytes = testDataFile(QStringLiteral("palette-default.txt"));
    bytes.replace("\r\n", "\n");
    const PaletteLinesResult collected = collectFromBytes(bytes);
    QCOMPARE(collected.lines.size(), 1);
    PaletteState state;
    QVERIFY(!readPaletteFile(collected.lines, state));
}

void PaletteFileTest::olderLayoutFixtures_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("stride-8") << QStringLiteral("palette-layout-stride8.txt");
    QTest::newRow("stride-7") << QStringLiteral("palette-layout-stride7.txt");
    QTest::newRow("stride-5") << QStringLiteral("palette-layout-stride5.txt");
}

void PaletteFileTest::olderLayoutFixtures()
{
    QFETCH(QString, fixture);

    const PaletteLinesResult collected = collectFromBytes(testDataFile(fixture));
    PaletteState state;
    QVERIFY(readPaletteFile(collected.lines, state));
    QCOMPARE(state.loadedColours, FixtureColours);
    QCOMPARE(state.loadedNames, FixtureNames);
}

// Changes to the stride-5 fixture (lines 1-based: names on 3, 8, ..., 28; colours on 6, 11, ..., 31).
void PaletteFileTest::olderLayoutLines_data()
{
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Rgb>("colour"); // of the mark on that line, when valid
    QTest::addColumn<QString>("name");

    QTest::newRow("from-15th-character") << 6 << "..............255, 128, 64)" << true
                                         << Rgb{255, 128, 64} << "Brick";
    QTest::newRow("blanks-inside-fields") << 6 << "Decimal RGB: ( 1 ,  2 ,  3 )" << true
                                          << Rgb{1, 2, 3} << "Brick";
    QTest::newRow("fractions-half-to-even") << 31 << "Decimal RGB: (12.5, 13.5, 0.5)" << true
                                            << Rgb{12, 14, 0} << "White";
    QTest::newRow("extra-field-ignored") << 6 << "Decimal RGB: (1, 2, 3), 4)" << true
                                         << Rgb{1, 2, 3} << "Brick";
    QTest::newRow("name-of-two-characters") << 3 << "[]" << true << Rgb{255, 128, 64} << "";
    QTest::newRow("name-keeps-inner-text") << 3 << "< a [b] >" << true << Rgb{255, 128, 64}
                                           << " a [b] ";
    // The enclosing characters may lie beyond U+FFFF: neither half of one stays in the name.
    QTest::newRow("name-between-roses") << 3 << QString::fromUtf8("\xF0\x9F\x8C\xB9Rose\xF0\x9F\x8C\xB9") << true
                                        << Rgb{255, 128, 64} << "Rose";

    QTest::newRow("red-256") << 6 << "Decimal RGB: (256, 128, 64)" << false << Rgb{} << "";
    QTest::newRow("blue-256-last-mark") << 31 << "Decimal RGB: (0, 0, 256)" << false << Rgb{}
                                        << "";
    QTest::newRow("negative-green") << 11 << "Decimal RGB: (0, -1, 0)" << false << Rgb{} << "";
    QTest::newRow("two-fields") << 6 << "Decimal RGB: (255, 128)" << false << Rgb{} << "";
    QTest::newRow("no-closing-character") << 6 << "Decimal RGB: (255, 128, 6" << false << Rgb{}
                                          << "";
    QTest::newRow("label-too-short") << 6 << "RGB: (255, 128, 64)" << false << Rgb{} << "";
    QTest::newRow("line-shorter-than-label") << 6 << "RGB" << false << Rgb{} << "";
    QTest::newRow("name-line-one-character") << 3 << "x" << false << Rgb{} << "";
    QTest::newRow("name-line-empty") << 28 << "" << false << Rgb{} << "";
}

void PaletteFileTest::olderLayoutLines()
{
    QFETCH(int, lineNumber);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(Rgb, colour);
    QFETCH(QString, name);

    QStringList lines =
        collectFromBytes(testDataFile(QStringLiteral("palette-layout-stride5.txt"))).lines;
    QCOMPARE(lines.size(), 32);
    lines[lineNumber - 1] = text;
    PaletteState state;
    QCOMPARE(readPaletteFile(lines, state), valid);
    if (valid) {
        const int mark = (lineNumber - 3) / 5;
        QCOMPARE(state.loadedColours[mark], colour);
        QCOMPARE(state.loadedNames[mark], name);
    }
}

void PaletteFileTest::rejectedFileKeepsLoadedMarks()
{
    PaletteState state;
    resetColourMarks(state);
    const PaletteState before = state;

    QStringList lines =
        collectFromBytes(testDataFile(QStringLiteral("palette-layout-stride8.txt"))).lines;
    QCOMPARE(lines.size(), 50);
    QVERIFY(readPaletteFile(lines.first(46), state)); // ends on the last colour line
    state = before;
    lines = lines.first(45);
    QVERIFY(!readPaletteFile(lines, state));
    QCOMPARE(state.loadedColours, before.loadedColours);
    QCOMPARE(state.loadedNames, before.loadedNames);

    QStringList current = defaultPaletteLines();
    current[4] = QStringLiteral("Named");
    current[15] = QStringLiteral("0,0,300");
    QVERIFY(!readPaletteFile(current, state));
    QCOMPARE(state.loadedNames, before.loadedNames);
}

void PaletteFileTest::savingRenewsSnapshotOnlyWhenWritten()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PaletteState state;
    resetColourMarks(state);
    state.savedNames = state.loadedNames;
    state.savedColours = state.loadedColours;
    state.markColours = state.loadedColours;
    state.markColours[2] = Rgb{18, 52, 171};
    MarkNameTable shown = state.loadedNames;
    shown[1] = NotJavaScriptColour;
    shown[3] = QStringLiteral("Sea");
    QVERIFY(isPaletteChanged(state, shown));

    const QString path = dir.filePath(QStringLiteral("site colours.txt"));
    QVERIFY(writePaletteFile(path, shown, state, QStringLiteral("%LD%")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             encodePaletteFile(paletteFileLines(shown, state.markColours, QStringLiteral("%LD%"))));
    QCOMPARE(state.savedColours, state.markColours);
    QCOMPARE(state.savedNames[1], TypeAColourName);
    QCOMPARE(state.savedNames[3], QStringLiteral("Sea"));
    QVERIFY(!isPaletteChanged(state, shown));

    // A failed save leaves the palette changed, so closing still asks to save it.
    state.markColours[0] = Rgb{1, 2, 3};
    shown[4] = QStringLiteral("Lost?");
    const PaletteState before = state;
    QVERIFY(!writePaletteFile(dir.filePath(QStringLiteral("missing/p.txt")), shown, state,
                              QString()));
    QCOMPARE(state.savedColours, before.savedColours);
    QCOMPARE(state.savedNames, before.savedNames);
    QVERIFY(isPaletteChanged(state, shown));

    // A palette that Open would refuse is not written at all: the old file stays.
    shown[0] = QString(600000, QLatin1Char('n'));
    QVERIFY(!writePaletteFile(path, shown, state, QString()));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(),
             encodePaletteFile(paletteFileLines(before.savedNames, before.savedColours, QStringLiteral("%LD%"))));
    QCOMPARE(state.savedNames, before.savedNames);
}

QTEST_GUILESS_MAIN(PaletteFileTest)
#include "tst_palettefile.moc"
