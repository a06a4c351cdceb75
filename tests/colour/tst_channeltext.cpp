// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/channeltext.h"

#include <QTest>

using namespace huebix;

namespace huebix {
// Lets QCOMPARE print the channels of a failed comparison.
char* toString(const Rgb& colour)
{
    return QTest::toString(QStringLiteral("Rgb(%1, %2, %3)").arg(colour.red).arg(colour.green).arg(colour.blue));
}
} // namespace huebix

class TestChannelText : public QObject {
    Q_OBJECT

private slots:
    void stripLeadingZeros_data();
    void stripLeadingZeros();
    void parseDecimalChannel_data();
    void parseDecimalChannel();
    void parseHexChannel_data();
    void parseHexChannel();
    void hexPairs_data();
    void hexPairs();
    void hexPairsReadBackAsTheirValue();
    void colourLong_data();
    void colourLong();
    void splitIgnoresHighByte();
    void channelText_data();
    void channelText();
};

void TestChannelText::stripLeadingZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two-zeros-before-digit") << "007" << "7";
    QTest::newRow("all-zeros-keep-one") << "000" << "0";
    QTest::newRow("lone-zero") << "0" << "0";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("zero-before-letter") << "0A" << "A";
    QTest::newRow("inner-zeros-kept") << "100" << "100";
    QTest::newRow("no-leading-zero") << "42" << "42";
    QTest::newRow("zero-before-space") << "0 " << " ";
}

void TestChannelText::stripLeadingZeros()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(huebix::stripLeadingZeros(text), expected);
}

void TestChannelText::parseDecimalChannel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("spaces-around") << " 12 " << 12;
    QTest::newRow("many-spaces-around") << "   12    " << 12;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("zeros") << "000" << 0;
    QTest::newRow("leading-zeros-255") << "00255" << 255;
    QTest::newRow("many-leading-zeros") << "00000000000000000000007" << 7;
    QTest::newRow("max") << "255" << 255;
    QTest::newRow("one-above-max") << "256" << -1;
    QTest::newRow("fits-16-bits") << "32767" << -1;
    QTest::newRow("overflows-16-bits") << "32768" << -1;
    QTest::newRow("overflows-64-bits") << "123456789012345678901234567890" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("only-spaces") << "   " << -1;
    QTest::newRow("inner-space") << "1 2" << -1;
    QTest::newRow("plus-sign") << "+5" << -1;
    QTest::newRow("minus-sign") << "-1" << -1;
    QTest::newRow("decimal-point") << "5.0" << -1;
    QTest::newRow("exponent") << "1e2" << -1;
    QTest::newRow("hex-digits") << "FF" << -1;
    QTest::newRow("tab-not-trimmed") << "\t12" << -1;
    QTest::newRow("nbsp-not-trimmed") << QStringLiteral("12\u00A0") << -1;
    QTest::newRow("fullwidth-digits") << QStringLiteral("\uFF11\uFF12") << -1;
    QTest::newRow("arabic-indic-digit") << QStringLiteral("\u0661") << -1;
}

void TestChannelText::parseDecimalChannel()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const qint16 result = huebix::parseDecimalChannel(text);
    QCOMPARE(int(result), expected);
}

void TestChannelText::parseHexChannel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("lower-case") << "ff" << "FF";
    QTest::newRow("spaces-around") << " 0a " << "0A";
    QTest::newRow("upper-case") << "C0" << "C0";
    QTest::newRow("mixed-case") << "aB" << "AB";
    QTest::newRow("zeros") << "00" << "00";
    QTest::newRow("single-digit") << "f" << "-1";
    QTest::newRow("three-digits") << "FFF" << "-1";
    QTest::newRow("not-hex") << "G0" << "-1";
    QTest::newRow("empty") << "" << "-1";
    QTest::newRow("only-spaces") << "  " << "-1";
    QTest::newRow("inner-space") << "F F" << "-1";
    QTest::newRow("tab-not-trimmed") << "\tFF" << "-1";
    QTest::newRow("prefix") << "0x" << "-1";
    QTest::newRow("fullwidth-letters") << QStringLiteral("\uFF46\uFF46") << "-1";
    QTest::newRow("minus-one-text") << "-1" << "-1";
}

void TestChannelText::parseHexChannel()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(huebix::parseHexChannel(text), expected);
}

void TestChannelText::hexPairs_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << 0 << "00";
    QTest::newRow("9") << 9 << "09";
    QTest::newRow("10") << 10 << "0A";
    QTest::newRow("16") << 16 << "10";
    QTest::newRow("171") << 171 << "AB";
    QTest::newRow("204") << 204 << "CC";
    QTest::newRow("255") << 255 << "FF";
}

void TestChannelText::hexPairs()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(huebix::hexPairs()[value], expected);
}

void TestChannelText::hexPairsReadBackAsTheirValue()
{
    for (int value = 0; value < 256; ++value) {
        const QString& pair = huebix::hexPairs()[value];
        QCOMPARE(huebix::parseHexChannel(pair), pair);
        bool ok = false;
        QCOMPARE(pair.toInt(&ok, 16), value);
        QVERIFY(ok);
    }
}

void TestChannelText::colourLong_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("colourLong");

    QTest::newRow("gold") << 255 << 204 << 0 << 52479;
    QTest::newRow("black") << 0 << 0 << 0 << 0;
    QTest::newRow("white") << 255 << 255 << 255 << 16777215;
    QTest::newRow("red-is-low-byte") << 1 << 0 << 0 << 1;
    QTest::newRow("green-is-second-byte") << 0 << 1 << 0 << 256;
    QTest::newRow("blue-is-third-byte") << 0 << 0 << 1 << 65536;
    QTest::newRow("18-52-171") << 18 << 52 << 171 << 0xAB3412;
}

void TestChannelText::colourLong()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, colourLong);

    QCOMPARE(huebix::colourLong(red, green, blue), colourLong);
    QCOMPARE(huebix::colourLong(Rgb{red, green, blue}), colourLong);
    QCOMPARE(splitColourLong(colourLong), (Rgb{red, green, blue}));
}

void TestChannelText::splitIgnoresHighByte()
{
    QCOMPARE(splitColourLong(0x7F00CCFF), (Rgb{255, 204, 0}));
}

void TestChannelText::channelText_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("hexMode");
    QTest::addColumn<QString>("expected");

    QTest::newRow("dec-zero") << 0 << false << "0";
    QTest::newRow("dec-no-leading-zero") << 7 << false << "7";
    QTest::newRow("dec-max") << 255 << false << "255";
    QTest::newRow("hex-zero") << 0 << true << "00";
    QTest::newRow("hex-leading-zero") << 7 << true << "07";
    QTest::newRow("hex-upper-case") << 171 << true << "AB";
    QTest::newRow("hex-max") << 255 << true << "FF";
}

void TestChannelText::channelText()
{
    QFETCH(int, channel);
    QFETCH(bool, hexMode);
    QFETCH(QString, expected);
    QCOMPARE(huebix::channelText(channel, hexMode), expected);
}

QTEST_GUILESS_MAIN(TestChannelText)
#include "tst_channeltext.moc"
