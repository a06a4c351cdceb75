// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Pick From Screen in the main window, off the real (virtual) X server: the pixel under
// the click goes into the selected mark, the command is off while the pick runs; and the
// loupe beside the pointer: where it goes on a monitor, how much it shows at each zoom, that
// its squares are sharp at the display's scale, and what a screen reader hears.
#include "pickwindow.h"
#include "testenvironment.h"
#include "x11testserver.h"

#include "mainwindow/huebixapplication.h"
#include "mainwindow/pickfromscreen.h"
#include "mainwindow/pickloupe.h"
#include "mainwindow/picksession.h"
#include "mainwindow/unexpectederror.h"
#include "platform/screenlayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

class TestPickFromScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loupeStaysBesideThePointer_data();
    void loupeStaysBesideThePointer();
    void loupeShowsEnoughPixelsAtEveryZoom();
    void loupeSquaresAreSharp();
    void picksIntoTheSelectedMark();

private:
    int m_errors = 0;
};

void TestPickFromScreen::init()
{
    m_errors = 0;
    UnexpectedErrorRouter::install([this] { ++m_errors; });
}

void TestPickFromScreen::cleanup()
{
    UnexpectedErrorRouter::uninstall();
    QCOMPARE(m_errors, 0);
}

void TestPickFromScreen::loupeStaysBesideThePointer_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QRect>("expected");
    const QSize size(150, 190);
    const QRect monitor(1920, 0, 1280, 1024); // a second monitor, right of the first
    const int gap = PickLoupe::Gap;
    QTest::newRow("below right") << QPointF(2000, 100) << monitor << QRect(QPoint(2000 + gap, 100 + gap), size);
    QTest::newRow("right edge: to the left")
        << QPointF(3150, 100) << monitor << QRect(QPoint(3150 - gap - 150, 100 + gap), size);
    QTest::newRow("bottom edge: above")
        << QPointF(2000, 1000) << monitor << QRect(QPoint(2000 + gap, 1000 - gap - 190), size);
    QTest::newRow("corner: above left")
        << QPointF(3199.5, 1023.5) << monitor << QRect(QPoint(3199 - gap - 150, 1023 - gap - 190), size);
    QTest::newRow("first column of the monitor")
        << QPointF(1920, 0) << monitor << QRect(QPoint(1920 + gap, gap), size);
    // Too small for either side: whole on the monitor all the same.
    QTest::newRow("tiny monitor") << QPointF(100, 100) << QRect(0, 0, 200, 200) << QRect(QPoint(0, 0), size);
}

void TestPickFromScreen::loupeStaysBesideThePointer()
{
    QFETCH(QPointF, pointer);
    QFETCH(QRect, monitor);
    QFETCH(QRect, expected);
    const QRect place = PickLoupe::placeBeside(pointer, expected.size(), monitor);
    QCOMPARE(place, expected);
    QVERIFY(monitor.contains(place));
    if (monitor.width() > 2 * (place.width() + PickLoupe::Gap))
        QVERIFY(!place.contains(pointer.toPoint()));
}

void TestPickFromScreen::loupeShowsEnoughPixelsAtEveryZoom()
{
    PickLoupe loupe;
    loupe.setZoom(4);
    int lastAcross = 0;
    for (const PickLoupe::ZoomStep& step : PickLoupe::ZoomSteps) {
        QCOMPARE(loupe.zoom(), step.zoom);
        QCOMPARE(2 * loupe.radius() + 1, step.side);
        // Odd, so that one pixel is the centre.
        QVERIFY(step.side % 2 == 1);
        QVERIFY2(step.side >= 9, "at least 9 pixels across at any zoom");
        if (step.zoom == 8) {
            QVERIFY(step.side >= 15);
            QVERIFY(loupe.sizeFor(1.0).width() >= 120);
        }
        // A larger zoom makes the loupe larger rather than showing fewer pixels in its place.
        const int across = loupe.sizeFor(1.0).width();
        QVERIFY2(across >= lastAcross || step.zoom <= 8, qPrintable(QString::number(step.zoom)));
        lastAcross = across;
        loupe.stepZoom(1);
    }
    QVERIFY(!loupe.stepZoom(1)); // held at the largest
}

void TestPickFromScreen::loupeSquaresAreSharp()
{
    PickLoupe loupe;
    const int side = 2 * loupe.radius() + 1;
    // Single pixels of alternating colours: any smoothing or a square of the wrong size shows.
    QImage pixels(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels.setPixelColor(x, y, (x + y) % 2 ? QColor(0x10, 0x20, 0x30) : QColor(0xF0, 0xE0, 0xD0));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen->devicePixelRatio();
    loupe.showPixels(pixels, QPoint(5, 6), QStringLiteral("#F0E0D0"), QPointF(200, 200), screen->geometry(), ratio);
    QVERIFY(QTest::qWaitForWindowExposed(&loupe));
    const QImage shot = loupe.grab().toImage();
    QCOMPARE(shot.devicePixelRatio(), ratio);
    // The squares start where the drawing of the pixels starts, in device pixels of the loupe.
    const int zoom = loupe.zoom();
    const QPoint origin = (loupe.viewOrigin() * ratio).toPoint();
    for (int cell : {0, 1, side / 2 - 1, side - 1}) {
        const QColor expected = pixels.pixelColor(cell, 0);
        // Every device pixel of the square has the pixel's colour; not only its middle.
        for (int d = 0; d < zoom; ++d) {
            QCOMPARE(shot.pixelColor(origin.x() + cell * zoom + d, origin.y() + zoom / 2), expected);
            QCOMPARE(shot.pixelColor(origin.x() + zoom / 2, origin.y() + cell * zoom + d), pixels.pixelColor(0, cell));
        }
    }
    QCOMPARE(loupe.accessibleName(), QStringLiteral("#F0E0D0 at 5, 6"));
}

void TestPickFromScreen::picksIntoTheSelectedMark()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs the virtual X server of the test command.");
    XServer x;
    QVERIFY(x.isValid());
    if (!x.hasPlainTrueColour())
        QSKIP("Needs a 24-bit TrueColor root window.");
    x.paintPattern();

    PickWindow w;
    // Nearly off the screen, clear of the pixels picked at any scale.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    w.window->move(screen.right() - 100, screen.top());
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    for (QAbstractButton* option : w.window->findChildren<QAbstractButton*>(QStringLiteral("optColor")))
        if (option->property("index").toInt() == 2)
            option->click();
    auto* command = w.window->findChild<PickFromScreen*>(QStringLiteral("pickFromScreen"));
    QVERIFY(command);
    QAction* action = command->action();
    QVERIFY(action->isEnabled());

    // Far from the window, on the screen's own pixels.
    const QRect device = ScreenLayout::current().screens().constFirst().devicePixels;
    const QPoint target(device.left() + 60, device.bottom() - 40);
    x.movePointer(target);
    action->trigger();
    QVERIFY(!action->isEnabled());
    QVERIFY(!w.window->pickFromScreen()); // never two picks at once
    const PickLoupe* loupe = command->session()->loupe();
    QTRY_VERIFY(loupe->isVisible());
    QTRY_COMPARE(loupe->device(), target);
    // The arrow keys move by one device pixel, and a screen reader hears where it went.
    QTest::keyClick(const_cast<PickLoupe*>(loupe), Qt::Key_Right);
    const QPoint moved = target + QPoint(1, 0);
    const QColor c = patternColour(moved);
    QCOMPARE(loupe->accessibleName(), QStringLiteral("%1 at %2, %3")
                                          .arg(c.name().toUpper())
                                          .arg(moved.x())
                                          .arg(moved.y()));
    QTRY_COMPARE(x.pointer(), moved);
    // + zooms in: a larger loupe of fewer, larger squares, still around the same pixel.
    QCOMPARE(loupe->zoom(), 8);
    QTest::keyClick(const_cast<PickLoupe*>(loupe), Qt::Key_Plus);
    QCOMPARE(loupe->zoom(), 16);
    QCOMPARE(loupe->pixels().width(), 11);
    QCOMPARE(loupe->pixels().pixelColor(5, 5), c);
    QCOMPARE(loupe->device(), moved);
    // The pointer and the keyboard are the pick's once the loupe is on the screen.
    QTRY_COMPARE(QWidget::mouseGrabber(), loupe);
    QCOMPARE(QWidget::keyboardGrabber(), loupe);
    x.leftButton(true);
    x.leftButton(false);
    QTRY_VERIFY(action->isEnabled());
    QVERIFY(!loupe->isVisible());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QVERIFY(w.fakes.messages.calls.isEmpty());
    QCOMPARE(w.applied(), c);
    QCOMPARE(w.window->paletteState().selectedMark, 2);
    QCOMPARE(w.window->paletteState().markColours[2], (Rgb{c.red(), c.green(), c.blue()}));
    QVERIFY(w.window->isPaletteChanged());
}

HUEBIX_X11_TEST_MAIN(TestPickFromScreen, huebix::HuebixApplication)
#include "tst_pickfromscreen.moc"
