// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast arithmetic the readability checks rely on, and the fixed light palette.
#include "platform/fixedpalette.h"

#include <QtTest>

using namespace huebix;

class TestFixedPalette : public QObject {
    Q_OBJECT
private slots:
    // Reference values of WCAG 2.x (contrast checkers give the same to two places).
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
        QTest::newRow("767676 just passes") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("777777 just fails") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
        QTest::newRow("pure green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.30;
        QTest::newRow("white text on the light grey") << QColor(Qt::white) << QColor(0xF5, 0xF5, 0xF5) << 1.09;
    }
    void contrastRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(std::round(huebix::contrastRatio(a, b) * 100) / 100, ratio);
        QCOMPARE(huebix::contrastRatio(b, a), huebix::contrastRatio(a, b));
    }

    void readableTextOnEveryBackground()
    {
        for (const QColor& background : {QColor(Qt::white), QColor(0xFF, 0xFA, 0xCD), QColor(Qt::yellow),
                                         QColor(Qt::black), QColor(Qt::blue), QColor(0x80, 0x80, 0x80)}) {
            const QColor text = readableTextOn(background);
            QVERIFY2(huebix::contrastRatio(text, background) >= 4.5, qPrintable(background.name()));
        }
        QCOMPARE(readableTextOn(Qt::white), QColor(Qt::black));
        QCOMPARE(readableTextOn(Qt::blue), QColor(Qt::white));
    }

    // Every text of the fixed palette reads on the background it is drawn on, in every state,
    // on each of the program's fixed backgrounds.
    void lightPaletteReads()
    {
        struct Pair {
            QPalette::ColorRole text;
            QPalette::ColorRole background;
        };
        const Pair pairs[] = {{QPalette::WindowText, QPalette::Window}, {QPalette::Text, QPalette::Base},
                              {QPalette::PlaceholderText, QPalette::Base}, {QPalette::ButtonText, QPalette::Button},
                              {QPalette::HighlightedText, QPalette::Highlight}, {QPalette::ToolTipText, QPalette::ToolTipBase},
                              {QPalette::Link, QPalette::Base}};
        for (const QColor& window : {QColor(0xF5, 0xF5, 0xF5), QColor(Qt::white), QColor(154, 205, 50)}) {
            const QPalette p = lightPalette(window);
            QCOMPARE(p.color(QPalette::Window), window);
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                for (const Pair& pair : pairs) {
                    const double ratio = huebix::contrastRatio(p.color(group, pair.text), p.color(group, pair.background));
                    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("window %1, group %2, role %3: %4:1")
                                                          .arg(window.name()).arg(group).arg(pair.text).arg(ratio)));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestFixedPalette)
#include "tst_fixedpalette.moc"
