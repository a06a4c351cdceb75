// SPDX-License-Identifier: GPL-3.0-or-later
// Screen colour picking off a real (virtual) X server: exact colours of the root window
// and of single device pixels, also at a device pixel ratio of 2 (QT_SCALE_FACTOR=2).
#include "pickwindow.h"
#include "testenvironment.h"

#include "mainwindow/coloursample.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/magnifier.h"
#include "mainwindow/pickloupe.h"
#include "mainwindow/screenpick.h"
#include "mainwindow/huebixapplication.h"
#include "mainwindow/unexpectederror.h"
#include "platform/qtservices.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace huebix;
using namespace huebix::testing;

namespace {

const QColor RootColour(0x12, 0x34, 0x56);

// A checkerboard of single device pixels: the colour tells which device pixel was read.
QColor checkerColour(int column, int row)
{
    static const QColor colours[2][2] = {{QColor(0x20, 0x40, 0x60), QColor(0xA0, 0xC0, 0xE0)},
                                         {QColor(0x11, 0x22, 0x33), QColor(0xFF, 0xEE, 0xDD)}};
    return colours[row & 1][column & 1];
}

class DevicePixelChecker : public QWidget {
public:
    DevicePixelChecker()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint)
    {
        setObjectName(QStringLiteral("devicePixelChecker"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage image(qCeil(width() * ratio), qCeil(height() * ratio), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, checkerColour(x, y));
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(QPointF(0, 0), image);
    }
};

// The main window on the real screen service, picked with Qt's simulated mouse and keys.
struct X11PickFixture : PickWindow {
    X11PickFixture()
    {
        // Out of the way of what is picked: only a corner of it lies on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        window->move(screen.left(), screen.bottom() - 60);
        window->show();
        window->findChild<QCheckBox*>(QStringLiteral("chkColorPick"))->setChecked(true);
    }

    void press() { QTest::mousePress(sample(), Qt::LeftButton, {}, QPoint(5, 5)); }
    void moveTo(QPoint global) { QTest::mouseMove(sample(), sample()->mapFromGlobal(global)); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(sample(), k, modifiers); }
    void release() { QTest::mouseRelease(sample(), Qt::LeftButton, {}, QPoint(5, 5)); }
};

qreal screenRatio()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// The device pixel of a whole logical position on the primary screen.
QPoint deviceOf(QPoint logical)
{
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    return origin + (logical - origin) * screenRatio();
}

} // namespace

class TestScreenPickX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void picksTheRootWindowColourUpToTheScreenEdge();
    void picksSingleDevicePixels();

private:
    int m_errors = 0;
};

void TestScreenPickX11::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("No DISPLAY: run this test under the virtual X server that scripts/test.sh starts.");
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP(qPrintable(QStringLiteral("Needs the xcb platform, not \"%1\".").arg(QGuiApplication::platformName())));
    const QString xsetroot = QStandardPaths::findExecutable(QStringLiteral("xsetroot"));
    if (xsetroot.isEmpty())
        QSKIP("xsetroot is missing (Debian package x11-xserver-utils).");
    if (QGuiApplication::primaryScreen()->depth() < 24)
        QSKIP("Needs a screen of 24 bits per pixel or more to read exact colours.");
    QCOMPARE(QProcess::execute(xsetroot, {QStringLiteral("-solid"), RootColour.name()}), 0);
}

void TestScreenPickX11::init()
{
    m_errors = 0;
    UnexpectedErrorRouter::install([this] { ++m_errors; });
}

void TestScreenPickX11::cleanup()
{
    UnexpectedErrorRouter::uninstall();
    QCOMPARE(m_errors, 0);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestScreenPickX11::picksTheRootWindowColourUpToTheScreenEdge()
{
    X11PickFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.window->setScrollBars(0, 0, 0);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint corner(screen.right(), screen.top()); // nothing but the root lies here

    f.press();
    f.moveTo(corner - QPoint(20, -20));
    QTRY_COMPARE(f.picked(), RootColour);
    f.moveTo(corner);
    QTRY_VERIFY(!f.magnifier()->pixels().isNull() && f.magnifier()->pixels().pixelColor(3, 3) == RootColour
                && f.magnifier()->pixels().pixelColor(3, 0).alpha() == 0);
    // Device pixels beyond the screen's top or right edge are empty; the rest is the root.
    const QImage pixels = f.magnifier()->pixels();
    const int deviceRight = qRound(screen.width() * screenRatio()) - 1;
    const QPoint centre = deviceOf(corner) - deviceOf(screen.topLeft());
    for (int dy = -PickMagnifier::Radius; dy <= PickMagnifier::Radius; ++dy) {
        for (int dx = -PickMagnifier::Radius; dx <= PickMagnifier::Radius; ++dx) {
            const bool onScreen = centre.y() + dy >= 0 && centre.x() + dx <= deviceRight;
            const QColor seen = pixels.pixelColor(PickMagnifier::Radius + dx, PickMagnifier::Radius + dy);
            QCOMPARE(seen, onScreen ? RootColour : QColor(Qt::transparent));
        }
    }
    f.release();
    QCOMPARE(f.applied(), RootColour);
}

void TestScreenPickX11::picksSingleDevicePixels()
{
    X11PickFixture f;
    DevicePixelChecker checker;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    checker.setGeometry(screen.left() + screen.width() / 2, screen.top() + screen.height() / 4, 40, 40);
    checker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&checker));
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

    const QPoint start = checker.geometry().topLeft() + QPoint(10, 10);
    const QPoint deviceOrigin = deviceOf(checker.geometry().topLeft());
    // The colour of the checker's device pixel at a device offset from the start.
    const auto expected = [&](QPoint offset) {
        const QPoint d = deviceOf(start) + offset - deviceOrigin;
        return checkerColour(d.x(), d.y());
    };

    f.press();
    f.moveTo(start);
    QTRY_COMPARE(f.picked(), expected({0, 0}));
    QCOMPARE(f.magnifier()->pixels().pixelColor(PickMagnifier::Radius + 1, PickMagnifier::Radius), expected({1, 0}));
    // The loupe beside the pointer shows the same device pixels, more of them.
    const PickLoupe* loupe = f.window->findChild<ScreenPick*>()->loupe();
    QVERIFY(loupe->isVisible());
    QCOMPARE(loupe->device(), deviceOf(start));
    QCOMPARE(loupe->pixels().pixelColor(loupe->radius() + 1, loupe->radius()), expected({1, 0}));
    QCOMPARE(loupe->pixels().pixelColor(loupe->radius() - 5, loupe->radius() + 4), expected({-5, 4}));
    QVERIFY(!loupe->geometry().contains(QCursor::pos()));
    QCOMPARE(f.magnifier()->pixels().pixelColor(PickMagnifier::Radius, PickMagnifier::Radius - 1), expected({0, -1}));

    // The arrow keys step one device pixel (ten with Shift), whatever the ratio.
    QPoint offset(0, 0);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint step;
    } steps[] = {
        {Qt::Key_Right, {}, {1, 0}},  {Qt::Key_Down, {}, {0, 1}},   {Qt::Key_Left, {}, {-1, 0}},
        {Qt::Key_Right, Qt::ShiftModifier, {10, 0}}, {Qt::Key_Right, {}, {1, 0}}, {Qt::Key_Up, {}, {0, -1}},
    };
    for (const auto& step : steps) {
        offset += step.step;
        f.key(step.key, step.modifiers);
        QTRY_COMPARE(f.picked(), expected(offset));
        // The pointer itself went there.
        const QPoint pointerDevice = deviceOf(QCursor::pos());
        const QPoint wanted = deviceOf(start) + offset;
        QVERIFY2(std::abs(pointerDevice.x() - wanted.x()) < screenRatio()
                     && std::abs(pointerDevice.y() - wanted.y()) < screenRatio(),
                 qPrintable(QStringLiteral("pointer at device %1,%2, wanted %3,%4")
                                .arg(pointerDevice.x()).arg(pointerDevice.y()).arg(wanted.x()).arg(wanted.y())));
    }
    f.release();
    QCOMPARE(f.applied(), expected(offset));
    QVERIFY(!loupe->isVisible());
}

HUEBIX_X11_TEST_MAIN(TestScreenPickX11, huebix::HuebixApplication)
#include "tst_screenpick_x11.moc"
