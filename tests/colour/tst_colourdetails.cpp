// SPDX-License-Identifier: GPL-3.0-or-later
// The colour maths behind the Colour Details window: the CSS and HSV texts and how they
// read back, Lab, OKLCH, display-p3, the nearest CSS name, the WCAG contrast and the
// colour-vision simulations, against published values.
#include "colour/channeltext.h"
#include "colour/colourspaces.h"
#include "colour/colourvision.h"
#include "colour/detailtexts.h"
#include "colour/nearestname.h"
#include "colour/referencetables.h"
#include "csscolourreader.h"

#include <QRegularExpression>
#include <QSet>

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

    void roundTrip_data();
    void roundTrip();
    void roundTripLattice();

    void publishedValues_data();
    void publishedValues();
    void okLchHueAsBrowsers();

    void deltaE2000Pairs_data();
    void deltaE2000Pairs();

    void nearestName_data();
    void nearestName();
    void cssNames();
    void nearestDeltaEFromTheLabTexts();
    void nearestSearchEqualsScan();

    void contrast_data();
    void contrast();

    void colourVisionMatrices_data();
    void colourVisionMatrices();
    void lookAlike();
};

namespace {

using huebix::testing::readCssColourClearly;

// Every text row of the window, in order, with a name for messages.
QList<QPair<const char*, QString>> textRows(const Rgb& c)
{
    return {{"hsl", cssHslText(c)},        {"hwb", cssHwbText(c)},     {"hsv", hsvText(c)},
            {"lab", cssLabText(c)},        {"oklch", cssOklchText(c)}, {"p3", cssDisplayP3Text(c)}};
}

// Each number of a text written with one decimal fewer, on either side of its value, one
// number at a time.
QStringList shortenedTexts(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("-?\\d+\\.(\\d+)"));
    QStringList shorter;
    auto it = decimal.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const int decimals = int(m.capturedLength(1)) - 1;
        const double scale = std::pow(10.0, decimals);
        const double scaled = m.captured(0).toDouble() * scale;
        for (const double units : {std::floor(scaled), std::ceil(scaled)}) {
            QString replaced = text;
            replaced.replace(m.capturedStart(0), m.capturedLength(0), QString::number(units / scale, 'f', decimals));
            shorter << replaced;
        }
    }
    return shorter;
}

// The text reads back as the colour (within half a level of it, before any clamping), and no number of it can lose a decimal and still do so.
QString roundTripFault(const Rgb& c)
{
    for (const auto& [row, text] : textRows(c)) {
        // Read back without a tie and without clamping: the text names a colour inside sRGB.
        const auto back = readCssColourClearly(text);
        if (!back || *back != c)
            return QStringLiteral("%1 %2 reads back as %3").arg(cssHexText(c), text,
                                                                back ? cssHexText(*back) : QStringLiteral("nothing"));
        for (const QString& shorter : shortenedTexts(text)) {
            // Shorter only with more than the margin the program keeps from half-way points.
            if (readCssColourClearly(shorter, 2e-4) == c)
                return QStringLiteral("%1 %2 could be %3").arg(cssHexText(c), text, shorter);
        }
    }
    return {};
}

} // namespace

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
    QTest::addColumn<QString>("hwb");
    QTest::addColumn<QString>("hsv");
    QTest::addColumn<QString>("lab");
    QTest::addColumn<QString>("oklch");
    QTest::addColumn<QString>("p3");
    QTest::addColumn<QString>("nearest");
    QTest::addColumn<QString>("onWhite");
    QTest::addColumn<QString>("onBlack");

    QTest::newRow("255/204/0") << Rgb{255, 204, 0} << "#ffcc00" << "rgb(255 204 0)" << "hsl(48 100% 50%)" << "hwb(48 0% 0%)"
                               << QString::fromUtf8("48° 100% 100%") << "lab(84.8 8 84.8)" << "oklch(86.5% 0.1768 90.4)" << "color(display-p3 0.97 0.808 0.274)"
                               << QString::fromUtf8("gold, ΔE 3.4") << "1.51:1, fails" << "13.88:1, AAA";
    QTest::newRow("18/52/171") << Rgb{18, 52, 171} << "#1234ab" << "rgb(18 52 171)" << "hsl(226.7 81% 37%)" << "hwb(226.7 7% 33%)"
                               << QString::fromUtf8("226.7° 89.5% 67%") << "lab(26.9 27.6 -67.8)" << "oklch(39.5% 0.192 265.1)" << "color(display-p3 0.107 0.2 0.645)"
                               << QString::fromUtf8("mediumblue, ΔE 9.2") << "9.97:1, AAA" << "";
    QTest::newRow("grey 128") << Rgb{128, 128, 128} << "#808080" << "rgb(128 128 128)" << "hsl(none 0% 50.2%)" << "hwb(none 50.2% 50%)"
                              << QString::fromUtf8("0° 0% 50.2%") << "lab(53.6 0 0)" << "oklch(60% 0 none)" << "color(display-p3 0.502 0.502 0.502)"
                              << "gray (exact)" << "3.94:1, AA large text" << "5.31:1, AA";
    QTest::newRow("gold") << Rgb{255, 215, 0} << "#ffd700" << "" << "" << "" << "" << "" << "" << "" << "gold (exact)"
                          << "" << "";
    QTest::newRow("cyan") << Rgb{0, 255, 255} << "#00ffff" << "" << "hsl(180 100% 50%)" << "hwb(180 0% 0%)" << ""
                          << "" << "" << "" << "cyan (exact)" << "" << "";
    QTest::newRow("magenta") << Rgb{255, 0, 255} << "" << "" << "hsl(300 100% 50%)" << "hwb(300 0% 0%)" << "" << ""
                             << "" << "" << "magenta (exact)" << "" << "";
    QTest::newRow("black") << Rgb{0, 0, 0} << "#000000" << "rgb(0 0 0)" << "hsl(none 0% 0%)" << "hwb(none 0% 100%)"
                           << QString::fromUtf8("0° 0% 0%") << "lab(0 0 0)" << "oklch(0% 0 none)"
                           << "color(display-p3 0 0 0)" << "black (exact)" << "21.00:1, AAA" << "1.00:1, fails";
    QTest::newRow("white") << Rgb{255, 255, 255} << "#ffffff" << "rgb(255 255 255)" << "hsl(none 0% 100%)"
                           << "hwb(none 100% 0%)" << QString::fromUtf8("0° 0% 100%") << "lab(100 0 0)"
                           << "oklch(100% 0 none)" << "color(display-p3 1 1 1)" << "white (exact)"
                           << "1.00:1, fails" << "21.00:1, AAA";
}

void TestColourDetails::texts()
{
    QFETCH(Rgb, colour);
    const QList<QPair<const char*, QString>> actual = {
        {"hex", cssHexText(colour)},
        {"rgb", cssRgbText(colour)},
        {"hsl", cssHslText(colour)},
        {"hwb", cssHwbText(colour)},
        {"hsv", hsvText(colour)},
        {"lab", cssLabText(colour)},
        {"oklch", cssOklchText(colour)},
        {"p3", cssDisplayP3Text(colour)},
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

// Hues that round to a full turn are written 0; a grey's hue is none in CSS, 0° in HSV.
void TestColourDetails::hueWrapsAndGreys_data()
{
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("hsv");
    QTest::addColumn<QString>("oklch");

    QTest::newRow("hue 359.76 needs its decimal") << Rgb{255, 0, 1} << "hsl(359.8 100% 50%)"
                                                 << QString::fromUtf8("359.8° 100% 100%") << "";
    QTest::newRow("hue 359.9 is written 0") << Rgb{255, 0, 0} << "hsl(0 100% 50%)" << QString::fromUtf8("0° 100% 100%")
                                            << "oklch(62.8% 0.2577 29.23)";
    QTest::newRow("dark grey") << Rgb{1, 1, 1} << "hsl(none 0% 0.4%)" << QString::fromUtf8("0° 0% 0.4%") << "oklch(7% 0 none)";
    QTest::newRow("grey 127") << Rgb{127, 127, 127} << "hsl(none 0% 49.8%)" << QString::fromUtf8("0° 0% 49.8%")
                                << "oklch(59.6% 0 none)";
    QTest::newRow("light, saturated") << Rgb{255, 254, 255} << "hsl(300 100% 99.8%)" << QString::fromUtf8("300° 0.4% 100%") << "";
}

void TestColourDetails::hueWrapsAndGreys()
{
    QFETCH(Rgb, colour);
    QFETCH(QString, hsl);
    QFETCH(QString, hsv);
    QFETCH(QString, oklch);
    QCOMPARE(cssHslText(colour), hsl);
    QCOMPARE(hsvText(colour), hsv);
    if (!oklch.isEmpty())
        QCOMPARE(cssOklchText(colour), oklch);
    const bool grey = colour.red == colour.green && colour.green == colour.blue;
    QCOMPARE(cssHwbText(colour).startsWith(QLatin1String("hwb(none ")), grey);
    QCOMPARE(cssOklchText(colour).endsWith(QLatin1String(" none)")), grey);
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

// Colours whose texts were wrong before, and the half-way greys, read back exactly.
void TestColourDetails::roundTrip_data()
{
    QTest::addColumn<Rgb>("colour");
    QTest::newRow("3/228/234, hsl off by 5 levels") << Rgb{3, 228, 234};
    QTest::newRow("254/255/255, hsl read as white") << Rgb{254, 255, 255};
    QTest::newRow("52/206/83, the browsers' oklch hue") << Rgb{52, 206, 83};
    QTest::newRow("grey 128, hsl 50% is half-way") << Rgb{128, 128, 128};
    QTest::newRow("grey 127") << Rgb{127, 127, 127};
    QTest::newRow("dark blue 0/0/1") << Rgb{0, 0, 1};
    QTest::newRow("hue next to a full turn") << Rgb{255, 0, 1};
    QTest::newRow("nearly white, blue") << Rgb{254, 254, 255};
    QTest::newRow("dark, saturated") << Rgb{120, 0, 1};
}

void TestColourDetails::roundTrip()
{
    QFETCH(Rgb, colour);
    QCOMPARE(roundTripFault(colour), QString());
}

// Every seventh level of each channel, and the top one: 38^3 colours through every row.
void TestColourDetails::roundTripLattice()
{
    QList<int> levels;
    for (int v = 0; v < 256; v += 7)
        levels << v;
    levels << 255;
    int faults = 0;
    for (const int r : levels) {
        for (const int g : levels) {
            for (const int b : levels) {
                const QString fault = roundTripFault(Rgb{r, g, b});
                if (!fault.isEmpty() && ++faults <= 5)
                    qWarning("%s", qPrintable(fault));
            }
        }
    }
    QCOMPARE(faults, 0);
}

// Values published with CSS Color 4 (its sample code and examples) for sRGB colours.
void TestColourDetails::publishedValues_data()
{
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QList<double>>("lab");
    QTest::addColumn<QList<double>>("oklch");
    QTest::addColumn<QList<double>>("p3");

    QTest::newRow("red") << Rgb{255, 0, 0} << QList<double>{54.2905, 80.8049, 69.8910}
                         << QList<double>{0.62796, 0.25768, 29.234} << QList<double>{0.9175, 0.2003, 0.1386};
    QTest::newRow("lime") << Rgb{0, 255, 0} << QList<double>{87.8185, -79.2711, 80.9946}
                          << QList<double>{0.86644, 0.29483, 142.495} << QList<double>{0.4584, 0.9853, 0.2983};
    QTest::newRow("blue") << Rgb{0, 0, 255} << QList<double>{29.5683, 68.2874, -112.0297}
                          << QList<double>{0.45201, 0.31321, 264.052} << QList<double>{};
    QTest::newRow("white") << Rgb{255, 255, 255} << QList<double>{100, 0, 0} << QList<double>{1, 0, -1}
                           << QList<double>{1, 1, 1};
}

void TestColourDetails::publishedValues()
{
    QFETCH(Rgb, colour);
    QFETCH(QList<double>, lab);
    QFETCH(QList<double>, oklch);
    QFETCH(QList<double>, p3);
    const Lab l = srgbToLabD50(colour);
    const double labs[3] = {l.L, l.a, l.b};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::abs(labs[i] - lab[i]) < 0.0006, qPrintable(QString::number(labs[i], 'f', 6)));
    const OkLch o = srgbToOkLch(colour);
    QVERIFY2(std::abs(o.L - oklch[0]) < 0.000006, qPrintable(QString::number(o.L, 'f', 7)));
    QVERIFY2(std::abs(o.chroma - oklch[1]) < 0.000006, qPrintable(QString::number(o.chroma, 'f', 7)));
    if (oklch[2] >= 0)
        QVERIFY2(std::abs(o.hue - oklch[2]) < 0.0006, qPrintable(QString::number(o.hue, 'f', 5)));
    const Channels p = srgbToDisplayP3(colour);
    for (int i = 0; i < p3.size(); ++i)
        QVERIFY2(std::abs(p[size_t(i)] - p3[i]) < 0.00006, qPrintable(QString::number(p[size_t(i)], 'f', 6)));
}

// The recalculated OKLab matrices put this hue at 146.2 as the browsers do; the 2020 ones
// at 146.1.
void TestColourDetails::okLchHueAsBrowsers()
{
    QCOMPARE(huebix::fixedText(srgbToOkLch(Rgb{52, 206, 83}).hue, 1), QStringLiteral("146.2"));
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

    QTest::newRow("next to white") << Rgb{254, 255, 255} << "white" << false;
    QTest::newRow("rebeccapurple") << Rgb{0x66, 0x33, 0x99} << "rebeccapurple" << true;
    QTest::newRow("next to rebeccapurple") << Rgb{0x66, 0x33, 0x98} << "rebeccapurple" << false;
    QTest::newRow("gray before grey") << Rgb{128, 128, 128} << "gray" << true;
    QTest::newRow("lightgrey before lightgray") << Rgb{0xD3, 0xD3, 0xD3} << "lightgrey" << true;
    QTest::newRow("near slategray") << Rgb{0x70, 0x80, 0x91} << "slategray" << false;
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
    const NearestName nearest = findNearestCssName(colour);
    QCOMPARE(cssColourName(nearest.position), name);
    QCOMPARE(nearest.exact, exact);
    QCOMPARE(nearest.deltaE == 0.0, exact);
}

// The 148 CSS names: the JavaScript palette's 140 as they are, then rebeccapurple and the
// grey spellings; each names its own colour, a shared colour under the JavaScript name.
void TestColourDetails::cssNames()
{
    QSet<QString> spellings;
    for (int i = 0; i < CssNameCount; ++i)
        spellings.insert(cssNameSpelling(i));
    QCOMPARE(spellings.size(), 148);
    for (const char* css : {"rebeccapurple", "grey", "darkgrey", "darkslategrey", "dimgrey", "lightgray",
                            "lightslategrey", "slategrey", "aqua", "fuchsia", "lightgrey", "gray"})
        QVERIFY2(spellings.contains(QLatin1String(css)), css);
    // The JavaScript palette itself has no rebeccapurple.
    QCOMPARE(findJavaScriptColour(colourLong(Rgb{0x66, 0x33, 0x99})), -1);
    for (int i = 0; i < CssNameCount; ++i) {
        const NearestName n = findNearestCssName(cssNameColour(i));
        QVERIFY(n.exact);
        QCOMPARE(cssNameColour(n.position), cssNameColour(i));
        QVERIFY2(n.position == i || n.position < 140, qPrintable(cssNameSpelling(i)));
    }
}

// The difference shown can be worked out again from the two lab() texts.
void TestColourDetails::nearestDeltaEFromTheLabTexts()
{
    static const QRegularExpression lab(QStringLiteral("^lab\\((\\S+) (\\S+) (\\S+)\\)$"));
    auto parse = [](const QString& text) {
        const auto m = lab.match(text);
        return Lab{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()};
    };
    for (const Rgb& c : {Rgb{18, 52, 171}, Rgb{255, 204, 0}, Rgb{3, 228, 234}, Rgb{200, 100, 50}, Rgb{1, 2, 3}}) {
        const NearestName n = findNearestCssName(c);
        const double deltaE = deltaE2000(parse(cssLabText(c)), parse(cssLabText(cssNameColour(n.position))));
        QCOMPARE(nearestNameText(c), cssColourName(n.position) + QString::fromUtf8(", ΔE ") + huebix::fixedText(deltaE, 1));
    }
}

// The search that stops early must answer as the scan of all 148 entries does, on a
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
        const NearestName fast = findNearestCssName(c);
        const NearestName scan = findNearestCssNameByScan(c);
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
    QTest::newRow("black on white is 21 exactly") << black << white << "21.00:1, AAA";
    // Ratios a hair below a hundredth, which a nudge before the cut pushed up.
    QTest::newRow("39/83/179 on white, 7.0599999995") << Rgb{39, 83, 179} << white << "7.05:1, AAA";
    QTest::newRow("107/109/61 on black, 3.87999999997") << Rgb{107, 109, 61} << black << "3.87:1, AA large text";
    QTest::newRow("126/157/32 on white, 3.1199999996") << Rgb{126, 157, 32} << white << "3.11:1, AA large text";
    QTest::newRow("135/234/212 on black, 14.7499999998") << Rgb{135, 234, 212} << black << "14.74:1, AAA";
    QTest::newRow("169/246/209 on black, 16.7899999993") << Rgb{169, 246, 209} << black << "16.78:1, AAA";
    QTest::newRow("169/247/133 on black, 16.3299999999") << Rgb{169, 247, 133} << black << "16.32:1, AAA";
}

void TestColourDetails::contrast()
{
    QFETCH(Rgb, foreground);
    QFETCH(Rgb, background);
    QFETCH(QString, text);
    QCOMPARE(contrastText(foreground, background), text);
}

// Machado, Oliveira and Fernandes (2009), severity 1.0: each primary is seen as the
// matrix's column, clamped and encoded.
void TestColourDetails::colourVisionMatrices_data()
{
    QTest::addColumn<int>("vision");
    QTest::addColumn<QList<double>>("matrix");
    QTest::newRow("protanopia") << int(ColourVision::Protanopia)
                                << QList<double>{0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216,
                                                 -0.003882, -0.048116, 1.051998};
    QTest::newRow("deuteranopia") << int(ColourVision::Deuteranopia)
                                  << QList<double>{0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413,
                                                   -0.011820, 0.042940, 0.968881};
    QTest::newRow("tritanopia") << int(ColourVision::Tritanopia)
                                << QList<double>{1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602,
                                                 0.004733, 0.691367, 0.303900};
}

void TestColourDetails::colourVisionMatrices()
{
    QFETCH(int, vision);
    QFETCH(QList<double>, matrix);
    const auto v = static_cast<ColourVision>(vision);
    const Rgb primaries[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int column = 0; column < 3; ++column) {
        int expected[3];
        for (int row = 0; row < 3; ++row)
            expected[row] = huebix::testing::eightBit(huebix::testing::fromLinear(std::clamp(matrix[row * 3 + column], 0.0, 1.0)));
        QCOMPARE(simulateColourVision(primaries[column], v), (Rgb{expected[0], expected[1], expected[2]}));
    }
    // Each row sums to 1: white, black and greys are seen as they are.
    for (const Rgb& grey : {Rgb{255, 255, 255}, Rgb{0, 0, 0}, Rgb{128, 128, 128}})
        QCOMPARE(simulateColourVision(grey, v), grey);
}

// Marks told apart in full vision and within ΔE 10 in a simulation are named; a pair
// already alike in full vision is not (2 and 6 below are named only through mark 1).
void TestColourDetails::lookAlike()
{
    // Achromatopsia: red and a grey of its luminance.
    QCOMPARE(simulateColourVision(Rgb{255, 0, 0}, ColourVision::Achromatopsia), (Rgb{127, 127, 127}));
    const std::array<Rgb, 6> marks = {Rgb{255, 0, 0}, Rgb{127, 127, 127}, Rgb{0, 0, 255},
                                      Rgb{255, 255, 255}, Rgb{0, 0, 0}, Rgb{128, 128, 128}};
    const auto pairs = lookAlikePairs(marks, ColourVision::Achromatopsia);
    // 2 and 6 are alike in full vision already: not named.
    QCOMPARE(lookAlikeText(pairs), QStringLiteral("Marks 1, 2 and 6 look alike"));
    for (const auto vision : {ColourVision::Protanopia, ColourVision::Deuteranopia, ColourVision::Tritanopia})
        QVERIFY(lookAlikePairs(marks, vision).empty());

    // Red and green with protanopia, red and orange with deuteranopia; nothing with tritanopia.
    const std::array<Rgb, 6> hues = {Rgb{255, 0, 0},   Rgb{0, 128, 0},   Rgb{0, 0, 255},
                                     Rgb{255, 255, 0}, Rgb{255, 128, 0}, Rgb{0, 255, 255}};
    using Pairs = std::vector<std::pair<int, int>>;
    QCOMPARE(lookAlikePairs(hues, ColourVision::Protanopia), (Pairs{{0, 1}}));
    QCOMPARE(lookAlikePairs(hues, ColourVision::Deuteranopia), (Pairs{{0, 4}}));
    QVERIFY(lookAlikePairs(hues, ColourVision::Tritanopia).empty());
    QCOMPARE(lookAlikeText({}), QStringLiteral("No marks look alike"));
    QCOMPARE(lookAlikeText({{1, 2}}), QStringLiteral("Marks 2 and 3 look alike"));
    QCOMPARE(lookAlikeText({{0, 5}, {1, 2}, {2, 3}}), QStringLiteral("Marks 1 and 6 look alike; marks 2, 3 and 4 look alike"));
}

QTEST_GUILESS_MAIN(TestColourDetails)
#include "tst_colourdetails.moc"
