// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/channeltext.h"
#include "colour/referencetables.h"

#include <QSet>
#include <QTest>

using namespace huebix;

namespace huebix {
// Lets QCOMPARE print the channels of a failed comparison.
char* toString(const Rgb& colour)
{
    return QTest::toString(QStringLiteral("Rgb(%1, %2, %3)").arg(colour.red).arg(colour.green).arg(colour.blue));
}
} // namespace huebix

namespace {

qint32 colourOfHtml(quint32 rrggbb)
{
    return colourLong(int((rrggbb >> 16) & 255), int((rrggbb >> 8) & 255), int(rrggbb & 255));
}

QString htmlCode(qint32 colour)
{
    const Rgb c = splitColourLong(colour);
    return QLatin1Char('#') + hexPairs()[c.red] + hexPairs()[c.green] + hexPairs()[c.blue];
}

// The lookup as the tables define it: the first alphabetical entry with that colour.
int scanJavaScriptColours(qint32 colour)
{
    const auto& colours = colourTables().javaScriptColours;
    for (int i = 0; i < int(colours.size()); ++i) {
        if (colours[i] == colour)
            return i;
    }
    return -1;
}

} // namespace

class TestReferenceTables : public QObject {
    Q_OBJECT

private slots:
    void initTwiceKeepsTables();
    void websafeEntries_data();
    void websafeEntries();
    void websafeTableFollowsRule();
    void websafeLookupMatchesTable();
    void failsafeTable();
    void javaScriptTable();
    void javaScriptEntries_data();
    void javaScriptEntries();
    void dotNetIsSameColoursReordered();
    void dotNetEntries_data();
    void dotNetEntries();
    void findJavaScriptColour_data();
    void findJavaScriptColour();
    void findJavaScriptColourTakesFirstMatch();
    void preferredJavaScriptName_data();
    void preferredJavaScriptName();
    void preferredNameIsTableNameElsewhere();
    void colourPropertyMarks_data();
    void colourPropertyMarks();
    void failsafeColoursAreJavaScriptColours();
};

void TestReferenceTables::initTwiceKeepsTables()
{
    initColourTables();
    const ColourTables* first = &colourTables();
    const QString entry = first->dotNetEntries[139];
    initColourTables();
    QCOMPARE(&colourTables(), first);
    QCOMPARE(colourTables().dotNetEntries[139], entry);
    QCOMPARE(hexPairs()[171], QStringLiteral("AB"));
}

void TestReferenceTables::websafeEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<Rgb>("channels");

    QTest::newRow("0-black") << 0 << Rgb{0, 0, 0};
    QTest::newRow("1-blue-51") << 1 << Rgb{0, 0, 51};
    QTest::newRow("5-blue-255") << 5 << Rgb{0, 0, 255};
    QTest::newRow("6-green-51") << 6 << Rgb{0, 51, 0};
    QTest::newRow("35-cyan") << 35 << Rgb{0, 255, 255};
    QTest::newRow("36-red-51") << 36 << Rgb{51, 0, 0};
    QTest::newRow("130") << 130 << Rgb{153, 153, 204};
    QTest::newRow("215-white") << 215 << Rgb{255, 255, 255};
}

void TestReferenceTables::websafeEntries()
{
    QFETCH(int, entry);
    QFETCH(Rgb, channels);
    QCOMPARE(colourTables().websafeChannels[entry], channels);
    QCOMPARE(colourTables().websafeColours[entry], colourLong(channels));
}

void TestReferenceTables::websafeTableFollowsRule()
{
    const auto& t = colourTables();
    for (int i = 0; i < 216; ++i) {
        const Rgb expected{51 * (i / 36), 51 * ((i / 6) % 6), 51 * (i % 6)};
        QCOMPARE(t.websafeChannels[i], expected);
        QCOMPARE(t.websafeColours[i], colourLong(expected));
    }
}

// The fast channel rule must answer exactly like a scan of websafeColours.
void TestReferenceTables::websafeLookupMatchesTable()
{
    const auto& colours = colourTables().websafeColours;
    const QSet<qint32> websafe(colours.begin(), colours.end());
    QCOMPARE(websafe.size(), 216);

    for (int value = 0; value < 256; ++value) {
        for (const qint32 colour : {colourLong(value, 102, 255), colourLong(0, value, 153),
                                    colourLong(204, 51, value), colourLong(value, value, value)}) {
            QVERIFY2(isWebsafeColour(colour) == websafe.contains(colour),
                     qPrintable(htmlCode(colour)));
        }
    }
    QVERIFY(!isWebsafeColour(0x01000000));
    QVERIFY(!isWebsafeColour(-1));
    QVERIFY(!isWebsafeColour(0x33000000 | colourLong(51, 51, 51)));
}

void TestReferenceTables::failsafeTable()
{
    const auto& t = colourTables();
    const QStringList codes = {"#000000", "#800080", "#000080", "#008080", "#008000", "#808000",
                               "#800000", "#808080", "#FF00FF", "#0000FF", "#00FFFF", "#00FF00",
                               "#FFFF00", "#FF0000", "#C0C0C0", "#FFFFFF"};
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(t.failsafeCodes[i], codes.at(i));
        QCOMPARE(htmlCode(t.failsafeColours[i]), codes.at(i));
        QVERIFY(isFailsafeColour(t.failsafeColours[i]));
    }
    QCOMPARE(splitColourLong(t.failsafeColours[1]), (Rgb{128, 0, 128}));
    QCOMPARE(splitColourLong(t.failsafeColours[9]), (Rgb{0, 0, 255}));
    QVERIFY(!isFailsafeColour(colourOfHtml(0x800081)));
    QVERIFY(!isFailsafeColour(colourOfHtml(0x333333)));
}

// Names sorted and unique, entries built from name and colour, two values shared.
void TestReferenceTables::javaScriptTable()
{
    const auto& t = colourTables();
    QHash<qint32, int> uses;
    for (int i = 0; i < 140; ++i) {
        QVERIFY(!t.javaScriptNames[i].isEmpty());
        if (i > 0)
            QVERIFY2(t.javaScriptNames[i - 1] < t.javaScriptNames[i], qPrintable(t.javaScriptNames[i]));
        QCOMPARE(t.javaScriptEntries[i], t.javaScriptNames[i] + QLatin1Char(' ') + htmlCode(t.javaScriptColours[i]));
        QVERIFY(t.javaScriptColours[i] >= 0 && t.javaScriptColours[i] <= 0xFFFFFF);
        ++uses[t.javaScriptColours[i]];
    }
    QCOMPARE(uses.size(), 138);
    QCOMPARE(uses.value(colourOfHtml(0x00FFFF)), 2);
    QCOMPARE(uses.value(colourOfHtml(0xFF00FF)), 2);
}

void TestReferenceTables::javaScriptEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "aliceblue #F0F8FF";
    QTest::newRow("2") << 2 << "aqua #00FFFF";
    QTest::newRow("20") << 20 << "cyan #00FFFF";
    QTest::newRow("35") << 35 << "darkslategray #2F4F4F";
    QTest::newRow("45") << 45 << "fuchsia #FF00FF";
    QTest::newRow("68") << 68 << "lightgrey #D3D3D3";
    QTest::newRow("79") << 79 << "magenta #FF00FF";
    QTest::newRow("105") << 105 << "palevioletred #DB7093";
    QTest::newRow("139") << 139 << "yellowgreen #9ACD32";
}

void TestReferenceTables::javaScriptEntries()
{
    QFETCH(int, entry);
    QFETCH(QString, text);
    QCOMPARE(colourTables().javaScriptEntries[entry], text);
    QCOMPARE(colourTables().javaScriptNames[entry], text.section(QLatin1Char(' '), 0, 0));
}

void TestReferenceTables::dotNetIsSameColoursReordered()
{
    const auto& t = colourTables();
    QHash<QString, qint32> colourOfEntry;
    for (int i = 0; i < 140; ++i)
        colourOfEntry.insert(t.javaScriptEntries[i], t.javaScriptColours[i]);

    QSet<QString> seen;
    for (int i = 0; i < 140; ++i) {
        const QString& entry = t.dotNetEntries[i];
        QVERIFY2(colourOfEntry.contains(entry), qPrintable(entry));
        QCOMPARE(t.dotNetColours[i], colourOfEntry.value(entry));
        seen.insert(entry);
    }
    QCOMPARE(seen.size(), 140);
}

void TestReferenceTables::dotNetEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "black #000000";
    QTest::newRow("5") << 5 << "lightgrey #D3D3D3";
    QTest::newRow("39") << 39 << "blanchedalmond #FFEBCD";
    QTest::newRow("89-aqua-before-cyan") << 89 << "aqua #00FFFF";
    QTest::newRow("90") << 90 << "cyan #00FFFF";
    QTest::newRow("129-magenta-before-fuchsia") << 129 << "magenta #FF00FF";
    QTest::newRow("130") << 130 << "fuchsia #FF00FF";
    QTest::newRow("139") << 139 << "lightpink #FFB6C1";
}

void TestReferenceTables::dotNetEntries()
{
    QFETCH(int, entry);
    QFETCH(QString, text);
    QCOMPARE(colourTables().dotNetEntries[entry], text);
}

void TestReferenceTables::findJavaScriptColour_data()
{
    QTest::addColumn<qint32>("colour");
    QTest::addColumn<int>("position");

    QTest::newRow("aliceblue-first") << colourOfHtml(0xF0F8FF) << 0;
    QTest::newRow("yellowgreen-last") << colourOfHtml(0x9ACD32) << 139;
    QTest::newRow("cyan-found-as-aqua") << colourOfHtml(0x00FFFF) << 2;
    QTest::newRow("magenta-found-as-fuchsia") << colourOfHtml(0xFF00FF) << 45;
    QTest::newRow("black") << colourOfHtml(0x000000) << 7;
    QTest::newRow("one-step-off-aliceblue") << colourOfHtml(0xF0F8FE) << -1;
    QTest::newRow("unnamed") << colourOfHtml(0x123456) << -1;
    QTest::newRow("high-byte-set") << qint32(0x01000000) << -1;
    QTest::newRow("negative") << qint32(-1) << -1;
}

void TestReferenceTables::findJavaScriptColour()
{
    QFETCH(qint32, colour);
    QFETCH(int, position);
    QCOMPARE(huebix::findJavaScriptColour(colour), position);
}

void TestReferenceTables::findJavaScriptColourTakesFirstMatch()
{
    const auto& t = colourTables();
    for (int i = 0; i < 140; ++i)
        QCOMPARE(huebix::findJavaScriptColour(t.javaScriptColours[i]), scanJavaScriptColours(t.javaScriptColours[i]));
    for (int i = 0; i < 216; ++i)
        QCOMPARE(huebix::findJavaScriptColour(t.websafeColours[i]), scanJavaScriptColours(t.websafeColours[i]));
}

void TestReferenceTables::preferredJavaScriptName_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");

    QTest::newRow("2-aqua") << 2 << "cyan";
    QTest::newRow("20-cyan") << 20 << "cyan";
    QTest::newRow("45-fuchsia") << 45 << "magenta";
    QTest::newRow("79-magenta") << 79 << "magenta";
    QTest::newRow("0") << 0 << "aliceblue";
    QTest::newRow("3-aquamarine") << 3 << "aquamarine";
    QTest::newRow("139") << 139 << "yellowgreen";
    QTest::newRow("below-range") << -1 << "";
    QTest::newRow("above-range") << 140 << "";
}

void TestReferenceTables::preferredJavaScriptName()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QCOMPARE(huebix::preferredJavaScriptName(position), name);
}

void TestReferenceTables::preferredNameIsTableNameElsewhere()
{
    for (int i = 0; i < 140; ++i) {
        if (i == 2 || i == 45)
            continue;
        QCOMPARE(huebix::preferredJavaScriptName(i), colourTables().javaScriptNames[i]);
    }
}

void TestReferenceTables::colourPropertyMarks_data()
{
    QTest::addColumn<qint32>("colour");
    QTest::addColumn<QString>("marks");

    QTest::newRow("black") << colourOfHtml(0x000000) << "WFJ";
    QTest::newRow("white") << colourOfHtml(0xFFFFFF) << "WFJ";
    QTest::newRow("cyan") << colourOfHtml(0x00FFFF) << "WFJ";
    QTest::newRow("magenta") << colourOfHtml(0xFF00FF) << "WFJ";
    QTest::newRow("silver") << colourOfHtml(0xC0C0C0) << "FJ";
    QTest::newRow("purple") << colourOfHtml(0x800080) << "FJ";
    QTest::newRow("websafe-grey") << colourOfHtml(0x333333) << "W";
    QTest::newRow("websafe-gold") << colourOfHtml(0xFFCC00) << "W";
    QTest::newRow("aliceblue") << colourOfHtml(0xF0F8FF) << "J";
    QTest::newRow("darkorchid") << colourOfHtml(0x9932CC) << "J";
    QTest::newRow("nothing") << colourOfHtml(0x123456) << "";
}

void TestReferenceTables::colourPropertyMarks()
{
    QFETCH(qint32, colour);
    QFETCH(QString, marks);
    QCOMPARE(huebix::colourPropertyMarks(colour), marks);
}

void TestReferenceTables::failsafeColoursAreJavaScriptColours()
{
    for (const qint32 colour : colourTables().failsafeColours)
        QVERIFY2(huebix::colourPropertyMarks(colour).endsWith(QLatin1String("FJ")), qPrintable(htmlCode(colour)));
}

QTEST_GUILESS_MAIN(TestReferenceTables)
#include "tst_referencetables.moc"
