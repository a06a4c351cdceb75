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

qint32 Html(quint32 rrggbb)
{
    return ColourLong(int((rrggbb >> 16) & 255), int((rrggbb >> 8) & 255), int(rrggbb & 255));
}

QString HtmlCode(qint32 colour)
{
    const Rgb c = SplitColourLong(colour);
    return QLatin1Char('#') + HexPairs()[c.red] + HexPairs()[c.green] + HexPairs()[c.blue];
}

// The lookup as the tables define it: the first alphabetical entry with that colour.
int ScanJavaScriptColours(qint32 colour)
{
    const auto& colours = colourTables().JavaScriptColours;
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
    InitColourTables();
    const ColourTables* first = &colourTables();
    const QString entry = first->DotNetEntries[139];
    InitColourTables();
    QCOMPARE(&colourTables(), first);
    QCOMPARE(colourTables().DotNetEntries[139], entry);
    QCOMPARE(HexPairs()[171], QStringLiteral("AB"));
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
    QCOMPARE(colourTables().WebsafeChannels[entry], channels);
    QCOMPARE(colourTables().WebsafeColours[entry], ColourLong(channels));
}

void TestReferenceTables::websafeTableFollowsRule()
{
    const auto& t = colourTables();
    for (int i = 0; i < 216; ++i) {
        const Rgb expected{51 * (i / 36), 51 * ((i / 6) % 6), 51 * (i % 6)};
        QCOMPARE(t.WebsafeChannels[i], expected);
        QCOMPARE(t.WebsafeColours[i], ColourLong(expected));
    }
}

// The fast channel rule must answer exactly like a scan of WebsafeColours.
void TestReferenceTables::websafeLookupMatchesTable()
{
    const auto& colours = colourTables().WebsafeColours;
    const QSet<qint32> websafe(colours.begin(), colours.end());
    QCOMPARE(websafe.size(), 216);

    for (int value = 0; value < 256; ++value) {
        for (const qint32 colour : {ColourLong(value, 102, 255), ColourLong(0, value, 153),
                                    ColourLong(204, 51, value), ColourLong(value, value, value)}) {
            QVERIFY2(IsWebsafeColour(colour) == websafe.contains(colour),
                     qPrintable(HtmlCode(colour)));
        }
    }
    QVERIFY(!IsWebsafeColour(0x01000000));
    QVERIFY(!IsWebsafeColour(-1));
    QVERIFY(!IsWebsafeColour(0x33000000 | ColourLong(51, 51, 51)));
}

void TestReferenceTables::failsafeTable()
{
    const auto& t = colourTables();
    const QStringList codes = {"#000000", "#800080", "#000080", "#008080", "#008000", "#808000",
                               "#800000", "#808080", "#FF00FF", "#0000FF", "#00FFFF", "#00FF00",
                               "#FFFF00", "#FF0000", "#C0C0C0", "#FFFFFF"};
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(t.FailsafeCodes[i], codes.at(i));
        QCOMPARE(HtmlCode(t.FailsafeColours[i]), codes.at(i));
        QVERIFY(IsFailsafeColour(t.FailsafeColours[i]));
    }
    QCOMPARE(SplitColourLong(t.FailsafeColours[1]), (Rgb{128, 0, 128}));
    QCOMPARE(SplitColourLong(t.FailsafeColours[9]), (Rgb{0, 0, 255}));
    QVERIFY(!IsFailsafeColour(Html(0x800081)));
    QVERIFY(!IsFailsafeColour(Html(0x333333)));
}

// Names sorted and unique, entries built from name and colour, two values shared.
void TestReferenceTables::javaScriptTable()
{
    const auto& t = colourTables();
    QHash<qint32, int> uses;
    for (int i = 0; i < 140; ++i) {
        QVERIFY(!t.JavaScriptNames[i].isEmpty());
        if (i > 0)
            QVERIFY2(t.JavaScriptNames[i - 1] < t.JavaScriptNames[i], qPrintable(t.JavaScriptNames[i]));
        QCOMPARE(t.JavaScriptEntries[i], t.JavaScriptNames[i] + QLatin1Char(' ') + HtmlCode(t.JavaScriptColours[i]));
        QVERIFY(t.JavaScriptColours[i] >= 0 && t.JavaScriptColours[i] <= 0xFFFFFF);
        ++uses[t.JavaScriptColours[i]];
    }
    QCOMPARE(uses.size(), 138);
    QCOMPARE(uses.value(Html(0x00FFFF)), 2);
    QCOMPARE(uses.value(Html(0xFF00FF)), 2);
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
    QCOMPARE(colourTables().JavaScriptEntries[entry], text);
    QCOMPARE(colourTables().JavaScriptNames[entry], text.section(QLatin1Char(' '), 0, 0));
}

void TestReferenceTables::dotNetIsSameColoursReordered()
{
    const auto& t = colourTables();
    QHash<QString, qint32> colourOfEntry;
    for (int i = 0; i < 140; ++i)
        colourOfEntry.insert(t.JavaScriptEntries[i], t.JavaScriptColours[i]);

    QSet<QString> seen;
    for (int i = 0; i < 140; ++i) {
        const QString& entry = t.DotNetEntries[i];
        QVERIFY2(colourOfEntry.contains(entry), qPrintable(entry));
        QCOMPARE(t.DotNetColours[i], colourOfEntry.value(entry));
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
    QCOMPARE(colourTables().DotNetEntries[entry], text);
}

void TestReferenceTables::findJavaScriptColour_data()
{
    QTest::addColumn<qint32>("colour");
    QTest::addColumn<int>("position");

    QTest::newRow("aliceblue-first") << Html(0xF0F8FF) << 0;
    QTest::newRow("yellowgreen-last") << Html(0x9ACD32) << 139;
    QTest::newRow("cyan-found-as-aqua") << Html(0x00FFFF) << 2;
    QTest::newRow("magenta-found-as-fuchsia") << Html(0xFF00FF) << 45;
    QTest::newRow("black") << Html(0x000000) << 7;
    QTest::newRow("one-step-off-aliceblue") << Html(0xF0F8FE) << -1;
    QTest::newRow("unnamed") << Html(0x123456) << -1;
    QTest::newRow("high-byte-set") << qint32(0x01000000) << -1;
    QTest::newRow("negative") << qint32(-1) << -1;
}

void TestReferenceTables::findJavaScriptColour()
{
    QFETCH(qint32, colour);
    QFETCH(int, position);
    QCOMPARE(FindJavaScriptColour(colour), position);
}

void TestReferenceTables::findJavaScriptColourTakesFirstMatch()
{
    const auto& t = colourTables();
    for (int i = 0; i < 140; ++i)
        QCOMPARE(FindJavaScriptColour(t.JavaScriptColours[i]), ScanJavaScriptColours(t.JavaScriptColours[i]));
    for (int i = 0; i < 216; ++i)
        QCOMPARE(FindJavaScriptColour(t.WebsafeColours[i]), ScanJavaScriptColours(t.WebsafeColours[i]));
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
    QCOMPARE(PreferredJavaScriptName(position), name);
}

void TestReferenceTables::preferredNameIsTableNameElsewhere()
{
    for (int i = 0; i < 140; ++i) {
        if (i == 2 || i == 45)
            continue;
        QCOMPARE(PreferredJavaScriptName(i), colourTables().JavaScriptNames[i]);
    }
}

void TestReferenceTables::colourPropertyMarks_data()
{
    QTest::addColumn<qint32>("colour");
    QTest::addColumn<QString>("marks");

    QTest::newRow("black") << Html(0x000000) << "WFJ";
    QTest::newRow("white") << Html(0xFFFFFF) << "WFJ";
    QTest::newRow("cyan") << Html(0x00FFFF) << "WFJ";
    QTest::newRow("magenta") << Html(0xFF00FF) << "WFJ";
    QTest::newRow("silver") << Html(0xC0C0C0) << "FJ";
    QTest::newRow("purple") << Html(0x800080) << "FJ";
    QTest::newRow("websafe-grey") << Html(0x333333) << "W";
    QTest::newRow("websafe-gold") << Html(0xFFCC00) << "W";
    QTest::newRow("aliceblue") << Html(0xF0F8FF) << "J";
    QTest::newRow("darkorchid") << Html(0x9932CC) << "J";
    QTest::newRow("nothing") << Html(0x123456) << "";
}

void TestReferenceTables::colourPropertyMarks()
{
    QFETCH(qint32, colour);
    QFETCH(QString, marks);
    QCOMPARE(ColourPropertyMarks(colour), marks);
}

void TestReferenceTables::failsafeColoursAreJavaScriptColours()
{
    for (const qint32 colour : colourTables().FailsafeColours)
        QVERIFY2(ColourPropertyMarks(colour).endsWith(QLatin1String("FJ")), qPrintable(HtmlCode(colour)));
}

QTEST_GUILESS_MAIN(TestReferenceTables)
#include "tst_referencetables.moc"
