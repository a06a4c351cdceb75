// SPDX-License-Identifier: GPL-3.0-or-later
// The colour maths behind the Colour Details window: the CSS and HSV texts, Lab, OKLCH,
// the nearest JavaScript name and the WCAG contrast, against published values.
#include "colour/colourspaces.h"
#include "colour/detailtexts.h"
#include "colour/nearestname.h"
#include "colour/referencetables.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace huebix;

Q_DECLARE_METATYPE(huebix::Rgb)

class TestColourDetails : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void texts_data();
    void texts();
    void hueWrapsAndGreys_data();
    void hueWrapsAndGreys();
    void fixedText_data();
    void fixedText();

    void publishedSrgbValues_data();
    void publishedSrgbValues();

    void deltaE2000Pairs_data();
    void deltaE2000Pairs();

    void nearestName_data();
    void nearestName();
    void nearestSearchEqualsScan();

    void contrast_data();
    void contrast();
};

void TestColourDetails::initTestCase()
{
    // A comma-decimal locale as the default: every text must still use a point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Every text of one colour; an empty expectation is not checked for that colour.
void TestColourDetails::texts_data()
{
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("hsv");
    QTest::addColumn<QString>("lab");
    QTest::addColumn<QString>("oklch");
    QTest::addColumn<QString>("nearest");
    QTest::addColumn<QString>("onWhite");
    QTest::addColumn<QString>("onBlack");

    QTest::newRow("255/204/0") << Rgb{255, 204, 0} << "#ffcc00" << "rgb(255 204 0)" << "hsl(48 100% 50%)"
                               << QString::fromUtf8("48° 100% 100%") << "lab(84.8 8.24 84.79)"
                               << "oklch(86.5% 0.1768 90.4)" << QString::fromUtf8("gold, ΔE 3.6")
                               << "1.51:1, fails" << "13.88:1, AAA";
    QTest::newRow("18/52/171") << Rgb{18, 52, 171} << "#1234ab" << "rgb(18 52 171)" << "hsl(227 81% 37%)"
                               << QString::fromUtf8("227° 89% 67%") << "lab(26.9 27.60 -67.83)"
                               << "oklch(39.5% 0.1922 265.1)" << QString::fromUtf8("darkslateblue, ΔE 8.2")
                               << "9.97:1, AAA" << "";
    QTest::newRow("grey 128") << Rgb{128, 128, 128} << "#808080" << "rgb(128 128 128)" << "hsl(0 0% 50%)"
                              << QString::fromUtf8("0° 0% 50%") << "lab(53.6 0.00 0.00)"
                              << "oklch(60.0% 0.0000 none)" << "gray (exact)"
                              << "3.94:1, AA large text" << "5.31:1, AA";
    QTest::newRow("gold") << Rgb{255, 215, 0} << "#ffd700" << "" << "" << "" << "" << "" << "gold (exact)" << "" << "";
    QTest::newRow("cyan") << Rgb{0, 255, 255} << "#00ffff" << "" << "hsl(180 100% 50%)" << "" << "" << ""
                          << "cyan (exact)" << "" << "";
    QTest::newRow("magenta") << Rgb{255, 0, 255} << "" << "" << "hsl(300 100% 50%)" << "" << "" << ""
                             << "magenta (exact)" << "" << "";
    QTest::newRow("black") << Rgb{0, 0, 0} << "#000000" << "rgb(0 0 0)" << "hsl(0 0% 0%)"
                           << QString::fromUtf8("0° 0% 0%") << "lab(0.0 0.00 0.00)" << "oklch(0.0% 0.0000 none)"
                           << "black (exact)" << "21.00:1, AAA" << "1.00:1, fails";
    QTest::newRow("white") << Rgb{255, 255, 255} << "#ffffff" << "rgb(255 255 255)" << "hsl(0 0% 100%)"
                           << QString::fromUtf8("0° 0% 100%") << "lab(100.0 0.00 0.00)"
                           << "oklch(100.0% 0.0000 none)" << "white (exact)" << "1.00:1, fails" << "21.00:1, AAA";
}

void TestColourDetails::texts()
{
    QFETCH(Rgb, colour);
    const QList<QPair<const char*, QString>> actual = {
        {"hex", cssHexText(colour)},
        {"rgb", cssRgbText(colour)},
        {"hsl", cssHslText(colour)},
        {"hsv", hsvText(colour)},
        {"lab", cssLabText(colour)},
        {"oklch", cssOklchText(colour)},
        {"nearest", nearestNameText(colour)},
        {"onWhite", contrastText(colour, Rgb{255, 255, 255})},
        {"onBlack", contrastText(colour, Rgb{0, 0, 0})},
    };
    for (const auto& [column, text] : actual) {
        const QString expected = *static_cast<const QString*>(QTest::qData(column, qMetaTypeId<QString>()));
        if (!expected.isEmpty())
            QCOMPARE(text, expected);
    }
}

// Hues that round to a full turn are written 0; greys have hue 0; halves round up.
void TestColourDetails::hueWrapsAndGreys_data()
{
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("hsv");

    QTest::newRow("hue 359.76 rounds to 0") << Rgb{255, 0, 1} << "hsl(0 100% 50%)" << QString::fromUtf8("0° 100% 100%");
    QTest::newRow("hue 359.5 rounds to 0") << Rgb{120, 0, 1} << "hsl(0 100% 24%)" << QString::fromUtf8("0° 100% 47%");
    QTest::newRow("hue 0.5 rounds up") << Rgb{120, 1, 0} << "hsl(1 100% 24%)" << QString::fromUtf8("1° 100% 47%");
    QTest::newRow("blue side of red") << Rgb{255, 0, 128} << "hsl(330 100% 50%)" << QString::fromUtf8("330° 100% 100%");
    QTest::newRow("dark grey") << Rgb{1, 1, 1} << "hsl(0 0% 0%)" << QString::fromUtf8("0° 0% 0%");
    QTest::newRow("light, saturated") << Rgb{255, 254, 255} << "hsl(300 100% 100%)" << QString::fromUtf8("300° 0% 100%");
}

void TestColourDetails::hueWrapsAndGreys()
{
    QFETCH(Rgb, colour);
    QFETCH(QString, hsl);
    QFETCH(QString, hsv);
    QCOMPARE(cssHslText(colour), hsl);
    QCOMPARE(hsvText(colour), hsv);
}

void TestColourDetails::fixedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("negative rounds to zero") << -0.004 << 2 << "0.00";
    QTest::newRow("negative zero") << -0.0 << 1 << "0.0";
    QTest::newRow("half away from zero, up") << 0.25 << 1 << "0.3";
    QTest::newRow("half away from zero, down") << -0.25 << 1 << "-0.3";
    QTest::newRow("leading zero") << 0.0768 << 4 << "0.0768";
    QTest::newRow("negative") << -67.8270 << 2 << "-67.83";
    QTest::newRow("no decimals") << 47.5 << 0 << "48";
}

void TestColourDetails::fixedText()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(huebix::fixedText(value, decimals), text);
}

// Values of the sRGB primaries and secondaries as CSS Color 4 and its sample code give them.
void TestColourDetails::publishedSrgbValues_data()
{
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QString>("lab");
    QTest::addColumn<QString>("oklch");

    QTest::newRow("red") << Rgb{255, 0, 0} << "lab(54.3 80.80 69.89)" << "oklch(62.8% 0.2577 29.2)";
    QTest::newRow("lime") << Rgb{0, 255, 0} << "lab(87.8 -79.27 80.99)" << "oklch(86.6% 0.2948 142.5)";
    QTest::newRow("blue") << Rgb{0, 0, 255} << "lab(29.6 68.29 -112.03)" << "oklch(45.2% 0.3132 264.1)";
    QTest::newRow("green") << Rgb{0, 128, 0} << "lab(46.3 -47.55 48.59)" << "oklch(52.0% 0.1769 142.5)";
}

void TestColourDetails::publishedSrgbValues()
{
    QFETCH(Rgb, colour);
    QFETCH(QString, lab);
    QFETCH(QString, oklch);
    QCOMPARE(cssLabText(colour), lab);
    QCOMPARE(cssOklchText(colour), oklch);
}

// The test pairs of Sharma, Wu and Dalal (2005), "The CIEDE2000 color-difference formula:
// implementation notes, supplementary test data, and mathematical observations", Table 1.
void TestColourDetails::deltaE2000Pairs_data()
{
    QTest::addColumn<double>("L1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("L2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("deltaE");

    const double pairs[34][7] = {
        {50.0000, 2.6772, -79.7751, 50.0000, 0.0000, -82.7485, 2.0425},
        {50.0000, 3.1571, -77.2803, 50.0000, 0.0000, -82.7485, 2.8615},
        {50.0000, 2.8361, -74.0200, 50.0000, 0.0000, -82.7485, 3.4412},
        {50.0000, -1.3802, -84.2814, 50.0000, 0.0000, -82.7485, 1.0000},
        {50.0000, -1.1848, -84.8006, 50.0000, 0.0000, -82.7485, 1.0000},
        {50.0000, -0.9009, -85.5211, 50.0000, 0.0000, -82.7485, 1.0000},
        {50.0000, 0.0000, 0.0000, 50.0000, -1.0000, 2.0000, 2.3669},
        {50.0000, -1.0000, 2.0000, 50.0000, 0.0000, 0.0000, 2.3669},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0009, 7.1792},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0010, 7.1792},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0011, 7.2195},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0012, 7.2195},
        {50.0000, -0.0010, 2.4900, 50.0000, 0.0009, -2.4900, 4.8045},
        {50.0000, -0.0010, 2.4900, 50.0000, 0.0010, -2.4900, 4.8045},
        {50.0000, -0.0010, 2.4900, 50.0000, 0.0011, -2.4900, 4.7461},
        {50.0000, 2.5000, 0.0000, 50.0000, 0.0000, -2.5000, 4.3065},
        {50.0000, 2.5000, 0.0000, 73.0000, 25.0000, -18.0000, 27.1492},
        {50.0000, 2.5000, 0.0000, 61.0000, -5.0000, 29.0000, 22.8977},
        {50.0000, 2.5000, 0.0000, 56.0000, -27.0000, -3.0000, 31.9030},
        {50.0000, 2.5000, 0.0000, 58.0000, 24.0000, 15.0000, 19.4535},
        {50.0000, 2.5000, 0.0000, 50.0000, 3.1736, 0.5854, 1.0000},
        {50.0000, 2.5000, 0.0000, 50.0000, 3.2972, 0.0000, 1.0000},
        {50.0000, 2.5000, 0.0000, 50.0000, 1.8634, 0.5757, 1.0000},
        {50.0000, 2.5000, 0.0000, 50.0000, 3.2592, 0.3350, 1.0000},
        {60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644},
        {63.0109, -31.0961, -5.8663, 62.8187, -29.7946, -4.0864, 1.2630},
        {61.2901, 3.7196, -5.3901, 61.4292, 2.2480, -4.9620, 1.8731},
        {35.0831, -44.1164, 3.7933, 35.0232, -40.0716, 1.5901, 1.8645},
        {22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373},
        {36.4612, 47.8580, 18.3852, 36.2715, 50.5065, 21.2231, 1.4146},
        {90.8027, -2.0831, 1.4410, 91.1528, -1.6435, 0.0447, 1.4441},
        {90.9257, -0.5406, -0.9208, 88.6381, -0.8985, -0.7239, 1.5381},
        {6.7747, -0.2908, -2.4247, 5.8714, -0.0985, -2.2286, 0.6377},
        {2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082},
    };
    for (int i = 0; i < 34; ++i) {
        const auto& p = pairs[i];
        QTest::addRow("pair %d", i + 1) << p[0] << p[1] << p[2] << p[3] << p[4] << p[5] << p[6];
    }
}

void TestColourDetails::deltaE2000Pairs()
{
    QFETCH(double, L1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, L2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, deltaE);
    // The table gives four decimals; the difference is symmetric.
    QVERIFY2(std::abs(deltaE2000({L1, a1, b1}, {L2, a2, b2}) - deltaE) < 0.00005,
             qPrintable(QString::number(deltaE2000({L1, a1, b1}, {L2, a2, b2}), 'f', 6)));
    QVERIFY(std::abs(deltaE2000({L2, a2, b2}, {L1, a1, b1}) - deltaE) < 0.00005);
}

void TestColourDetails::nearestName_data()
{
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exact");

    // Lab D65 makes white L 100 with no hue; a neighbour of white is nearest white, not snow.
    QTest::newRow("next to white") << Rgb{254, 255, 255} << "white" << false;
    QTest::newRow("aliceblue, the first entry") << Rgb{240, 248, 255} << "aliceblue" << true;
    QTest::newRow("yellowgreen, the last entry") << Rgb{154, 205, 50} << "yellowgreen" << true;
    QTest::newRow("aqua is named cyan") << Rgb{0, 255, 255} << "cyan" << true;
    QTest::newRow("fuchsia is named magenta") << Rgb{255, 0, 255} << "magenta" << true;
    QTest::newRow("near aqua is named cyan") << Rgb{0, 254, 255} << "cyan" << false;
    QTest::newRow("near fuchsia is named magenta") << Rgb{254, 0, 255} << "magenta" << false;
}

void TestColourDetails::nearestName()
{
    QFETCH(Rgb, colour);
    QFETCH(QString, name);
    QFETCH(bool, exact);
    const NearestName nearest = findNearestJavaScriptName(colour);
    QCOMPARE(preferredJavaScriptName(nearest.position), name);
    QCOMPARE(nearest.exact, exact);
    QCOMPARE(nearest.deltaE == 0.0, exact);
}

// The search that stops early must answer as the scan of all 140 entries does, on a
// lattice through the whole cube (steps of 15 reach every face) plus every grey.
void TestColourDetails::nearestSearchEqualsScan()
{
    QList<Rgb> colours;
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15)
                colours.append(Rgb{r, g, b});
    for (int v = 0; v < 256; ++v)
        colours.append(Rgb{v, v, v});
    for (const Rgb& c : colours) {
        const NearestName fast = findNearestJavaScriptName(c);
        const NearestName scan = findNearestJavaScriptNameByScan(c);
        if (fast.position != scan.position || fast.deltaE != scan.deltaE)
            QFAIL(qPrintable(QStringLiteral("%1: %2 against %3").arg(cssHexText(c))
                                 .arg(fast.position).arg(scan.position)));
    }
}

// WCAG 2.x examples, and ratios just below a threshold: they are cut, not rounded, so
// 4.4995 is 4.49 and fails AA.
void TestColourDetails::contrast_data()
{
    QTest::addColumn<Rgb>("foreground");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<QString>("text");

    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    QTest::newRow("#767676 on white, the lightest AA grey") << Rgb{118, 118, 118} << white << "4.54:1, AA";
    QTest::newRow("#777777 on white") << Rgb{119, 119, 119} << white << "4.47:1, AA large text";
    QTest::newRow("order does not matter") << white << Rgb{119, 119, 119} << "4.47:1, AA large text";
    QTest::newRow("4.4995 is cut to 4.49") << Rgb{0, 123, 200} << white << "4.49:1, AA large text";
    QTest::newRow("4.5015 is AA") << Rgb{20, 138, 0} << white << "4.50:1, AA";
    QTest::newRow("6.9989 is cut to 6.99") << Rgb{12, 96, 128} << white << "6.99:1, AA";
    QTest::newRow("7.0021 is AAA") << Rgb{11, 96, 128} << white << "7.00:1, AAA";
    QTest::newRow("2.9991 is cut to 2.99") << Rgb{0, 162, 200} << white << "2.99:1, fails";
    QTest::newRow("3.0021 is large text") << Rgb{38, 168, 128} << white << "3.00:1, AA large text";
    QTest::newRow("#595959 on black, 2.998") << Rgb{89, 89, 89} << black << "2.99:1, fails";
    QTest::newRow("same colour") << Rgb{18, 52, 171} << Rgb{18, 52, 171} << "1.00:1, fails";
}

void TestColourDetails::contrast()
{
    QFETCH(Rgb, foreground);
    QFETCH(Rgb, background);
    QFETCH(QString, text);
    QCOMPARE(contrastText(foreground, background), text);
}

QTEST_GUILESS_MAIN(TestColourDetails)
#include "tst_colourdetails.moc"
