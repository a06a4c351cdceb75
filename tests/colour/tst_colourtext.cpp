// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colourtext.h"

#include <QTest>

using namespace huebix;

class ColourTextTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void ColourTextTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("#RRGGBB") << "#FFCC00" << true << 255 << 204 << 0;
    QTest::newRow("lower case hex, blanks around") << "  #0a0b0c\n" << true << 10 << 11 << 12;
    QTest::newRow("#RGB doubles each digit") << "#F80" << true << 255 << 136 << 0;
    QTest::newRow("rgb with commas") << "rgb(1, 2, 3)" << true << 1 << 2 << 3;
    QTest::newRow("rgb with blanks") << "rgb(255 0 128)" << true << 255 << 0 << 128;
    QTest::newRow("rgb tight, upper case") << "RGB(0,10,255)" << true << 0 << 10 << 255;
    QTest::newRow("name") << "gold" << true << 255 << 215 << 0;
    QTest::newRow("alias name") << "aqua" << true << 0 << 255 << 255;
    QTest::newRow("name in any case") << "DarkSlateGray" << true << 47 << 79 << 79;
    QTest::newRow("empty") << "" << false << 0 << 0 << 0;
    QTest::newRow("hex without #") << "FFCC00" << false << 0 << 0 << 0;
    QTest::newRow("four digits") << "#FFCC" << false << 0 << 0 << 0;
    QTest::newRow("eight digits") << "#FFCC0000" << false << 0 << 0 << 0;
    QTest::newRow("not hex") << "#GGGGGG" << false << 0 << 0 << 0;
    QTest::newRow("channel over 255") << "rgb(256, 0, 0)" << false << 0 << 0 << 0;
    QTest::newRow("negative channel") << "rgb(-1, 0, 0)" << false << 0 << 0 << 0;
    QTest::newRow("two channels") << "rgb(1, 2)" << false << 0 << 0 << 0;
    QTest::newRow("percentages") << "rgb(10%, 0%, 0%)" << false << 0 << 0 << 0;
    QTest::newRow("unknown name") << "goldish" << false << 0 << 0 << 0;
    QTest::newRow("name in a sentence") << "gold leaf" << false << 0 << 0 << 0;
}

void ColourTextTest::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto colour = parseColourText(text);
    QCOMPARE(colour.has_value(), valid);
    if (valid) {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(colour->red, red);
        QCOMPARE(colour->green, green);
        QCOMPARE(colour->blue, blue);
    }
}

QTEST_GUILESS_MAIN(ColourTextTest)
#include "tst_colourtext.moc"
