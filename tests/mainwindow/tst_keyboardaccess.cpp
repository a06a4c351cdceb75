// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without a mouse and through a screen reader's eyes: the scroll bars
// and the colour bar in the tab order, their keys, the focus ring on the bar, and the
// samples and the bar named with the colour they show.
#include "mainwindowfixture.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/coloursample.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QRadioButton>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

class TestKeyboardAccess : public QObject {
    Q_OBJECT
private slots:
    void tabReachesTheBarsAfterTheMarks();
    void scrollBarKeys_data();
    void scrollBarKeys();
    void colourBarKeysApplyAsAClick_data();
    void colourBarKeysApplyAsAClick();
    void colourBarShowsItsRingWithTheFocus();
    void colourBarIsASliderNamedByItsCell();
    void samplesAreNamedWithTheirColour();
};

void TestKeyboardAccess::tabReachesTheBarsAfterTheMarks()
{
    MainWindowFixture f;
    QVERIFY(f.active);
    auto* lastMark = f.element<QRadioButton>("optColor", 5);
    lastMark->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), lastMark);

    const QList<QWidget*> expected{f.bar("hsbRed"), f.bar("hsbGreen"), f.bar("hsbBlue"),
                                   f.find<ColourBar>("lblColorBar"), f.find<QListWidget>("lstAutocopy"),
                                   f.find<QWidget>("lblClipboard"), f.find<QWidget>("cmdWebsafe")};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == next,
                 qPrintable(QStringLiteral("expected %1, got %2")
                                .arg(next->objectName(), QApplication::focusWidget()->objectName())));
    }
    // And back again with Shift+Tab.
    for (qsizetype i = expected.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), lastMark);
}

void TestKeyboardAccess::scrollBarKeys_data()
{
    QTest::addColumn<QByteArray>("bar");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    for (const char* bar : {"hsbRed", "hsbGreen", "hsbBlue"}) {
        const auto row = [&](const char* what, int start, int key, int expected) {
            QTest::addRow("%s %s", bar, what) << QByteArray(bar) << start << key << expected;
        };
        row("right raises", 100, Qt::Key_Right, 101);
        row("up raises", 100, Qt::Key_Up, 101);
        row("left lowers", 100, Qt::Key_Left, 99);
        row("down lowers", 100, Qt::Key_Down, 99);
        row("page up: large step", 100, Qt::Key_PageUp, 101);
        row("page down: large step", 100, Qt::Key_PageDown, 99);
        row("home", 100, Qt::Key_Home, 0);
        row("end", 100, Qt::Key_End, 255);
        row("right at the top stays", 255, Qt::Key_Right, 255);
        row("left at the bottom stays", 0, Qt::Key_Left, 0);
    }
}

void TestKeyboardAccess::scrollBarKeys()
{
    QFETCH(QByteArray, bar);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    MainWindowFixture f;
    QVERIFY(f.active);
    QScrollBar* scrollBar = f.bar(bar.constData());
    scrollBar->setValue(start);
    scrollBar->setFocus(Qt::TabFocusReason);

    QTest::keyClick(scrollBar, static_cast<Qt::Key>(key));
    QCOMPARE(scrollBar->value(), expected);
    // The colour follows the bar as it does for a drag.
    const Rgb shown = f.boxesAsDecimal();
    const int channel = bar == "hsbRed" ? shown.red : bar == "hsbGreen" ? shown.green : shown.blue;
    QCOMPARE(channel, expected);
}

void TestKeyboardAccess::colourBarKeysApplyAsAClick_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("apply");
    QTest::newRow("starts on the first cell") << QList<int>{} << 0 << int(Qt::Key_Space);
    QTest::newRow("right") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 2 << int(Qt::Key_Return);
    QTest::newRow("end") << QList<int>{Qt::Key_End} << 255 << int(Qt::Key_Enter);
    QTest::newRow("end, left") << QList<int>{Qt::Key_End, Qt::Key_Left} << 254 << int(Qt::Key_Space);
    QTest::newRow("left at the start stays") << QList<int>{Qt::Key_Left} << 0 << int(Qt::Key_Return);
    QTest::newRow("right at the end stays") << QList<int>{Qt::Key_End, Qt::Key_Right} << 255 << int(Qt::Key_Space);
    QTest::newRow("end, home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0 << int(Qt::Key_Space);
}

void TestKeyboardAccess::colourBarKeysApplyAsAClick()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, cell);
    QFETCH(int, apply);
    // One window driven by the keyboard, one clicked on the same cell: the same result.
    MainWindowFixture byKeys;
    QVERIFY(byKeys.active);
    auto* bar = byKeys.find<ColourBar>("lblColorBar");
    byKeys.setColour(40, 120, 200);
    bar->setFocus(Qt::TabFocusReason);
    for (const int key : keys)
        QTest::keyClick(bar, static_cast<Qt::Key>(key));
    QCOMPARE(bar->currentCell(), cell);
    QCOMPARE(byKeys.boxesAsDecimal(), (Rgb{40, 120, 200}));
    const Rgb expected = bar->cell(cell);
    QTest::keyClick(bar, static_cast<Qt::Key>(apply));
    QCOMPARE(byKeys.boxesAsDecimal(), expected);

    MainWindowFixture byMouse;
    QVERIFY(byMouse.active);
    byMouse.setColour(40, 120, 200);
    auto* clicked = byMouse.find<ColourBar>("lblColorBar");
    QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, clicked->cellRect(cell).center());
    QCOMPARE(byMouse.boxesAsDecimal(), byKeys.boxesAsDecimal());
    QCOMPARE(byMouse.clipboardLabel(), byKeys.clipboardLabel());
}

void TestKeyboardAccess::colourBarShowsItsRingWithTheFocus()
{
    MainWindowFixture f;
    QVERIFY(f.active);
    auto* bar = f.find<ColourBar>("lblColorBar");
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Left);
    const QRect cell = bar->cellRect(254);
    const Rgb colour = bar->cell(254);
    QImage image = bar->grab().toImage();
    // A black frame around the cell, white just inside, the cell's own colour untouched
    // at its heart only where the ring leaves room: its edges belong to the ring.
    QCOMPARE(image.pixelColor(cell.left() - 1, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(cell.left() - 1, cell.height() - 1), QColor(Qt::black));
    QCOMPARE(image.pixelColor(cell.left(), 1), QColor(Qt::white));
    QCOMPARE(image.pixelColor(cell.left() + 1, cell.height() / 2), QColor(colour.red, colour.green, colour.blue));

    bar->clearFocus();
    image = bar->grab().toImage();
    const Rgb left = bar->cell(253);
    QCOMPARE(image.pixelColor(cell.left() - 1, 0), QColor(left.red, left.green, left.blue));
}

void TestKeyboardAccess::colourBarIsASliderNamedByItsCell()
{
    MainWindowFixture f;
    QVERIFY(f.active);
    auto* bar = f.find<ColourBar>("lblColorBar");
    f.setColour(255, 0, 0);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Slider);
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 255);

    const auto code = [&](int i) {
        const Rgb c = bar->cell(i);
        return QStringLiteral("#%1%2%3").arg(c.red, 2, 16, QLatin1Char('0')).arg(c.green, 2, 16, QLatin1Char('0'))
            .arg(c.blue, 2, 16, QLatin1Char('0')).toUpper();
    };
    value->setCurrentValue(100);
    QCOMPARE(bar->currentCell(), 100);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Colour bar: shades of the selected colour, ") + code(100));
    // A new colour renames the bar on the same cell.
    const QString redName = iface->text(QAccessible::Name);
    f.setColour(0, 0, 255);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Colour bar: shades of the selected colour, ") + code(100));
    QVERIFY(iface->text(QAccessible::Name) != redName);
    // The press action applies the cell, as a click does.
    const Rgb expected = bar->cell(100);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.boxesAsDecimal(), expected);
}

void TestKeyboardAccess::samplesAreNamedWithTheirColour()
{
    MainWindowFixture f;
    QVERIFY(f.active);
    auto* sample = f.element<ColourSample>("picSample", 0);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(sample);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Colour of mark 1, #FF0000"));

    f.setColour(0x12, 0xAB, 0x0F);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Colour of mark 1, #12AB0F"));
    // The other marks keep theirs.
    QCOMPARE(QAccessible::queryAccessibleInterface(f.element<ColourSample>("picSample", 1))->text(QAccessible::Name),
             QStringLiteral("Colour of mark 2, #FFFF00"));
}

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
