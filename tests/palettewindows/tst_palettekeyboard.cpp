// SPDX-License-Identifier: GPL-3.0-or-later
// The palette windows without a mouse: the grid has the keyboard as soon as its window
// is shown, the arrows and Home/End move a visible ring over the squares, and Space or
// Enter applies the square under the ring exactly as a click does.
#include "paletteprobe.h"
#include "palettewindows/frmfailsafe.h"
#include "palettewindows/frmjavascript.h"
#include "palettewindows/frmwebsafe.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QToolTip>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <memory>

using namespace huebix;
using namespace huebix::testing;

namespace {

enum class Palette { Websafe, Failsafe, JavaScript };

std::unique_ptr<QWidget> makePalette(Palette palette, AppliedColours& applied)
{
    switch (palette) {
    case Palette::Websafe:
        return std::make_unique<FrmWebsafe>(applied.callback());
    case Palette::Failsafe:
        return std::make_unique<FrmFailsafe>(applied.callback());
    case Palette::JavaScript:
        break;
    }
    return std::make_unique<FrmJavaScript>(0, applied.callback());
}

ColourSquareGrid* gridOf(QWidget* window)
{
    return window->findChild<ColourSquareGrid*>();
}

// The Focus events a screen reader would get: the grid each names and the square in it.
QList<std::pair<QObject*, int>> focusEvents;

void recordFocusEvents(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus)
        focusEvents.append({event->object(), event->child()});
}

} // namespace

Q_DECLARE_METATYPE(Palette)

class TestPaletteKeyboard : public QObject {
    Q_OBJECT
private slots:
    void arrowsMoveTheRingAndEnterApplies_data();
    void arrowsMoveTheRingAndEnterApplies();
    void theRingIsVisibleOnlyWithTheFocus();
    void squaresAreAccessibleButtons();
    void aScreenReaderFollowsTheRing_data();
    void aScreenReaderFollowsTheRing();
    void tooltipsShowOverAnInactiveWindow();
    void escapeClosesTheWindow_data();
    void escapeClosesTheWindow();
};

void TestPaletteKeyboard::arrowsMoveTheRingAndEnterApplies_data()
{
    // keys: what the user types after the window opens; square: the tooltip of the square
    // that must end up under the ring.
    QTest::addColumn<Palette>("palette");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("square");
    const QList<int> none;
    QTest::newRow("websafe starts top left") << Palette::Websafe << none << QStringLiteral("#0000FF");
    QTest::newRow("websafe right: more red") << Palette::Websafe << QList<int>{Qt::Key_Right}
                                             << QStringLiteral("#3300FF");
    QTest::newRow("websafe down: less blue") << Palette::Websafe << QList<int>{Qt::Key_Down}
                                             << QStringLiteral("#0000CC");
    QTest::newRow("websafe up at the top stays") << Palette::Websafe << QList<int>{Qt::Key_Up}
                                                 << QStringLiteral("#0000FF");
    QTest::newRow("websafe left at the edge stays") << Palette::Websafe << QList<int>{Qt::Key_Left}
                                                    << QStringLiteral("#0000FF");
    QTest::newRow("websafe end of the bottom row")
        << Palette::Websafe << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                          Qt::Key_Down, Qt::Key_End}
        << QStringLiteral("#FFFF00");
    QTest::newRow("websafe end then home") << Palette::Websafe << QList<int>{Qt::Key_End, Qt::Key_Home}
                                           << QStringLiteral("#0000FF");
    QTest::newRow("websafe into the next green block")
        << Palette::Websafe
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
        << QStringLiteral("#0033FF");
    QTest::newRow("failsafe right") << Palette::Failsafe << QList<int>{Qt::Key_Right} << QStringLiteral("#800080");
    QTest::newRow("failsafe down in one row stays") << Palette::Failsafe << QList<int>{Qt::Key_Down}
                                                    << QStringLiteral("#000000");
    QTest::newRow("failsafe end, left") << Palette::Failsafe << QList<int>{Qt::Key_End, Qt::Key_Left}
                                        << QStringLiteral("#C0C0C0");
    QTest::newRow("javascript starts on aliceblue") << Palette::JavaScript << none
                                                    << QStringLiteral("aliceblue #F0F8FF");
    QTest::newRow("javascript right") << Palette::JavaScript << QList<int>{Qt::Key_Right}
                                      << QStringLiteral("antiquewhite #FAEBD7");
    QTest::newRow("javascript down a row of seven") << Palette::JavaScript << QList<int>{Qt::Key_Down}
                                                    << QStringLiteral("black #000000");
    QTest::newRow("javascript end of row") << Palette::JavaScript << QList<int>{Qt::Key_End}
                                           << QStringLiteral("bisque #FFE4C4");
}

void TestPaletteKeyboard::arrowsMoveTheRingAndEnterApplies()
{
    QFETCH(Palette, palette);
    QFETCH(QList<int>, keys);
    QFETCH(QString, square);
    AppliedColours applied;
    const std::unique_ptr<QWidget> window = makePalette(palette, applied);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    ColourSquareGrid* grid = gridOf(window.get());
    QCOMPARE(QApplication::focusWidget(), grid);

    for (const int key : keys)
        QTest::keyClick(grid, static_cast<Qt::Key>(key));
    const int index = grid->currentSquare();
    QCOMPARE(grid->squareToolTip(index), square);
    QVERIFY(applied.calls.isEmpty());

    // Space and Enter each apply what a click on the same square applies.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->squareRect(index).center());
    QCOMPARE(applied.calls.size(), 1);
    const Rgb clicked = applied.calls.constFirst();
    QCOMPARE(toQColor(clicked), grid->squareColour(index));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(grid, key);
    QCOMPARE(applied.calls, (QList<Rgb>{clicked, clicked, clicked, clicked}));
}

void TestPaletteKeyboard::theRingIsVisibleOnlyWithTheFocus()
{
    AppliedColours applied;
    FrmJavaScript window(0, applied.callback());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ColourSquareGrid* grid = gridOf(&window);
    QTest::keyClick(grid, Qt::Key_Right);
    const QRect square = grid->squareRect(grid->currentSquare());
    const QColor fill = grid->squareColour(grid->currentSquare());

    QImage image = grid->grab().toImage();
    QCOMPARE(image.pixelColor(square.topLeft()), QColor(Qt::black));
    QCOMPARE(image.pixelColor(square.topLeft() + QPoint(1, 1)), QColor(Qt::white));
    QCOMPARE(image.pixelColor(square.center()), fill);

    grid->clearFocus();
    image = grid->grab().toImage();
    QCOMPARE(image.pixelColor(square.topLeft()), fill);
}

void TestPaletteKeyboard::squaresAreAccessibleButtons()
{
    AppliedColours applied;
    FrmJavaScript window(0, applied.callback());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ColourSquareGrid* grid = gridOf(&window);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(iface);
    QCOMPARE(iface->childCount(), grid->squareCount());

    QAccessibleInterface* square = iface->child(9);
    QVERIFY(square);
    QCOMPARE(iface->child(9), square);
    QCOMPARE(iface->indexOfChild(square), 9);
    QCOMPARE(square->role(), QAccessible::Button);
    QCOMPARE(square->text(QAccessible::Name), grid->squareToolTip(9));
    QCOMPARE(square->parent(), iface);
    const QRect global(grid->mapToGlobal(grid->squareRect(9).topLeft()), grid->squareRect(9).size());
    QCOMPARE(square->rect(), global);
    QCOMPARE(iface->childAt(global.center().x(), global.center().y()), square);

    // Sorting renames the squares: the same child now reads the new tooltip.
    window.sortButton(QStringLiteral("DotNet"))->trigger();
    QCOMPARE(square->text(QAccessible::Name), grid->squareToolTip(9));

    QAccessibleActionInterface* actions = square->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->squareRect(9).center());
    QCOMPARE(applied.calls.size(), 2);
    QCOMPARE(applied.calls[0], applied.calls[1]);
    QCOMPARE(grid->currentSquare(), 9);
}

void TestPaletteKeyboard::aScreenReaderFollowsTheRing_data()
{
    QTest::addColumn<Palette>("palette");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("moves");
    QTest::newRow("websafe right") << Palette::Websafe << int(Qt::Key_Right) << true;
    QTest::newRow("websafe down") << Palette::Websafe << int(Qt::Key_Down) << true;
    QTest::newRow("failsafe end") << Palette::Failsafe << int(Qt::Key_End) << true;
    QTest::newRow("javascript down") << Palette::JavaScript << int(Qt::Key_Down) << true;
    QTest::newRow("websafe left at the edge") << Palette::Websafe << int(Qt::Key_Left) << false;
}

void TestPaletteKeyboard::aScreenReaderFollowsTheRing()
{
    QFETCH(Palette, palette);
    QFETCH(int, key);
    QFETCH(bool, moves);
    AppliedColours applied;
    const std::unique_ptr<QWidget> window = makePalette(palette, applied);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    ColourSquareGrid* grid = gridOf(window.get());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(iface);

    // As a screen reader's bridge does when one starts.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordFocusEvents);
    focusEvents.clear();
    const int before = grid->currentSquare();
    QTest::keyClick(grid, static_cast<Qt::Key>(key));
    QAccessible::installUpdateHandler(previous);
    platform->setActive(false);
    const int after = grid->currentSquare();
    QCOMPARE(after != before, moves);
    using Event = std::pair<QObject*, int>;
    const QList<Event> expected = moves ? QList<Event>{Event{grid, after}} : QList<Event>();
    QCOMPARE(focusEvents, expected);

    // Only the square under the ring is focused, and only while the grid has the focus.
    QCOMPARE(iface->focusChild(), iface->child(after));
    QVERIFY(iface->child(after)->state().focused);
    QVERIFY(!iface->child(after == 0 ? 1 : 0)->state().focused);
    grid->clearFocus();
    QVERIFY(!grid->hasFocus());
    QVERIFY(!iface->child(after)->state().focused);
    QVERIFY(!iface->focusChild());
}

void TestPaletteKeyboard::tooltipsShowOverAnInactiveWindow()
{
    AppliedColours applied;
    FrmWebsafe palette(applied.callback());
    QWidget other;
    palette.show();
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!palette.isActiveWindow());

    ColourSquareGrid* grid = gridOf(&palette);
    const QPoint over = grid->squareRect(40).center();
    QTest::mouseMove(grid, over - QPoint(1, 0));
    QTest::mouseMove(grid, over);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), grid->squareToolTip(40));
    QToolTip::hideText();
}

void TestPaletteKeyboard::escapeClosesTheWindow_data()
{
    QTest::addColumn<Palette>("palette");
    QTest::newRow("websafe") << Palette::Websafe;
    QTest::newRow("failsafe") << Palette::Failsafe;
    QTest::newRow("javascript") << Palette::JavaScript;
}

void TestPaletteKeyboard::escapeClosesTheWindow()
{
    QFETCH(Palette, palette);
    AppliedColours applied;
    // Unloaded when closed: the window deletes itself.
    QPointer<QWidget> window = makePalette(palette, applied).release();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // From the squares, where the keyboard starts.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && window->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());
    QVERIFY(applied.calls.isEmpty());
}

QTEST_MAIN(TestPaletteKeyboard)
#include "tst_palettekeyboard.moc"
