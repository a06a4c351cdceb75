// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the selected colour, and when.
#include "colour/referencetables.h"
#include "mainwindow/colourannouncer.h"

#include <QtTest>

Q_DECLARE_METATYPE(huebix::Rgb)

using namespace huebix;

class TestColourAnnouncer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initColourTables(); }
    void spokenColour_data();
    void spokenColour();
    void onlyChangesOfTheSameMarkAreSaid();
};

void TestColourAnnouncer::spokenColour_data()
{
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("stale-name") << Rgb{0x33, 0x66, 0xCC} << QStringLiteral("lime") << true
                                << QStringLiteral("#3366CC, name lime does not match");
    QTest::newRow("own-name") << Rgb{0xFF, 0x7F, 0x50} << QStringLiteral("coral") << false
                              << QStringLiteral("#FF7F50, coral");
    QTest::newRow("placeholder-javascript-colour") << Rgb{0xFF, 0x7F, 0x50} << QStringLiteral("Type a colour name")
                                                   << false << QStringLiteral("#FF7F50, coral");
    QTest::newRow("placeholder-prefers-cyan") << Rgb{0, 255, 255} << QStringLiteral("Not JavaScript colour") << false
                                              << QStringLiteral("#00FFFF, cyan");
    QTest::newRow("placeholder-no-javascript-name") << Rgb{0x12, 0x34, 0x56} << QStringLiteral("Type a colour name")
                                                    << false << QStringLiteral("#123456");
    // A placeholder is never a stale name: a highlight cannot be on it.
    QTest::newRow("placeholder-stale-flag") << Rgb{0x12, 0x34, 0x56} << QStringLiteral("Type a colour name") << true
                                            << QStringLiteral("#123456");
}

void TestColourAnnouncer::spokenColour()
{
    QFETCH(Rgb, colour);
    QFETCH(QString, name);
    QFETCH(bool, stale);
    QFETCH(QString, spoken);
    QCOMPARE(huebix::spokenColour(colour, name, stale), spoken);
}

void TestColourAnnouncer::onlyChangesOfTheSameMarkAreSaid()
{
    int described = 0;
    ColourAnnouncer announcer([&] {
        ++described;
        return QStringLiteral("said");
    });
    const int rest = 3 * Announcer::PauseMs;

    // The first showing and the selection of another mark are no change.
    announcer.colourShown(0, Rgb{255, 0, 0});
    announcer.colourShown(1, Rgb{0, 255, 0});
    QTest::qWait(rest);
    QCOMPARE(described, 0);

    // A new colour of the same mark is said once; a quick run of them once, at its end.
    announcer.colourShown(1, Rgb{0, 254, 0});
    QTRY_COMPARE(described, 1);
    for (int green = 253; green > 240; --green)
        announcer.colourShown(1, Rgb{0, green, 0});
    QTRY_COMPARE(described, 2);
    QTest::qWait(rest);
    QCOMPARE(described, 2);

    // The same colour shown again (a refresh) says nothing; after a fresh start neither.
    announcer.colourShown(1, Rgb{0, 241, 0});
    announcer.restart();
    announcer.colourShown(1, Rgb{0, 0, 0});
    QTest::qWait(rest);
    QCOMPARE(described, 2);

    // A name found for the selected mark is said too.
    announcer.nameShown();
    QTRY_COMPARE(described, 3);
}

QTEST_MAIN(TestColourAnnouncer)
#include "tst_colourannouncer.moc"
