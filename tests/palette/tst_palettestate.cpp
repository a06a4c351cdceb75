// SPDX-License-Identifier: GPL-3.0-or-later
// The palette's saved snapshot: which differences make a palette "changed".
#include "palette/palettestate.h"

#include <QtTest>

using namespace huebix;

class TestPaletteState : public QObject {
    Q_OBJECT
private slots:
    void resetGivesTheSixDefaultMarks();
    void changedTest_data();
    void changedTest();
};

void TestPaletteState::resetGivesTheSixDefaultMarks()
{
    PaletteState state;
    resetColourMarks(state);
    const MarkColourTable expected{Rgb{255, 0, 0}, Rgb{255, 255, 0}, Rgb{0, 255, 0},
                                   Rgb{0, 255, 255}, Rgb{0, 0, 255}, Rgb{255, 0, 255}};
    QCOMPARE(state.loadedColours, expected);
    for (const QString& name : state.loadedNames)
        QCOMPARE(name, QStringLiteral("Type a colour name"));
    QVERIFY(state.paletteFilePath.isEmpty());
}

void TestPaletteState::changedTest_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("colourShift"); // added to mark 2's red before the test
    QTest::addColumn<bool>("changed");
    const QString type = QStringLiteral("Type a colour name");
    const QString notJs = QStringLiteral("Not JavaScript colour");
    QTest::newRow("same") << "Red" << "Red" << 0 << false;
    QTest::newRow("letter-case") << "Red" << "red" << 0 << true;
    QTest::newRow("trailing-blank") << "Red" << "Red " << 0 << true;
    QTest::newRow("placeholder-saved-notjs") << notJs << type << 0 << false;
    QTest::newRow("placeholder-saved-type") << type << notJs << 0 << false;
    QTest::newRow("empty-vs-placeholder") << type << "" << 0 << true;
    QTest::newRow("colour-changed") << "Red" << "Red" << 1 << true;
}

void TestPaletteState::changedTest()
{
    QFETCH(QString, saved);
    QFETCH(QString, shown);
    QFETCH(int, colourShift);
    QFETCH(bool, changed);
    PaletteState state;
    resetColourMarks(state);
    state.markColours = state.savedColours = state.loadedColours;
    state.savedNames = state.loadedNames;
    state.savedNames[2] = saved;
    MarkNameTable names = state.loadedNames;
    names[2] = shown;
    state.markColours[2].red += colourShift;
    QCOMPARE(isPaletteChanged(state, names), changed);
    // Bringing the colour back to the snapshot makes the palette unchanged again.
    state.markColours[2].red -= colourShift;
    names[2] = saved;
    QVERIFY(!isPaletteChanged(state, names));
}

QTEST_GUILESS_MAIN(TestPaletteState)
#include "tst_palettestate.moc"
