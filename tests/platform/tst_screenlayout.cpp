// SPDX-License-Identifier: GPL-3.0-or-later
// Two monitors side by side, each with its own scale: which device pixel a logical event
// position means, which monitor holds a device pixel, and where a nudge goes at the border.
#include "platform/screenlayout.h"

#include <QtTest>

using namespace huebix;

namespace {

// A 1280 x 1024 monitor at scale leftRatio, and to its right a 1280 x 1024 one at rightRatio.
// As Qt lays them out, each keeps its device origin as its logical origin.
ScreenLayout sideBySide(qreal leftRatio, qreal rightRatio)
{
    return ScreenLayout({ScreenArea{QRect(0, 0, 1280, 1024), leftRatio}, ScreenArea{QRect(1280, 0, 1280, 1024), rightRatio}});
}

} // namespace

class TestScreenLayout : public QObject {
    Q_OBJECT
private slots:
    void deviceOfALogicalPosition_data();
    void deviceOfALogicalPosition();
    void pointerAgreesWithItsEvent_data();
    void pointerAgreesWithItsEvent();
    void logicalPixelsCoverTheDevicePixels_data();
    void logicalPixelsCoverTheDevicePixels();
    void nudgeAtTheBorder_data();
    void nudgeAtTheBorder();
};

void TestScreenLayout::deviceOfALogicalPosition_data()
{
    QTest::addColumn<qreal>("leftRatio");
    QTest::addColumn<qreal>("rightRatio");
    QTest::addColumn<QPointF>("logical");
    QTest::addColumn<QPoint>("device"); // (-1, -1): on no monitor
    const QPoint none(-1, -1);
    QTest::newRow("1|2 left side") << 1.0 << 2.0 << QPointF(1000, 20) << QPoint(1000, 20);
    QTest::newRow("1|2 last pixel on the left") << 1.0 << 2.0 << QPointF(1279, 1023) << QPoint(1279, 1023);
    QTest::newRow("1|2 first pixel on the right") << 1.0 << 2.0 << QPointF(1280, 0) << QPoint(1280, 0);
    QTest::newRow("1|2 right side, odd by its fraction") << 1.0 << 2.0 << QPointF(1280 + 150.5, 65.5) << QPoint(1581, 131);
    QTest::newRow("1|2 last pixel on the right") << 1.0 << 2.0 << QPointF(1280 + 639.5, 511.5) << QPoint(2559, 1023);
    QTest::newRow("1|2 below the right monitor's logical end") << 1.0 << 2.0 << QPointF(1400, 600) << none;
    QTest::newRow("2|1 left side, odd by its fraction") << 2.0 << 1.0 << QPointF(150.5, 65.5) << QPoint(301, 131);
    QTest::newRow("2|1 last pixel on the left") << 2.0 << 1.0 << QPointF(639.5, 511.5) << QPoint(1279, 1023);
    QTest::newRow("2|1 in the gap the left monitor leaves") << 2.0 << 1.0 << QPointF(900, 10) << none;
    QTest::newRow("2|1 first pixel on the right") << 2.0 << 1.0 << QPointF(1280, 0) << QPoint(1280, 0);
    QTest::newRow("2|1 right side") << 2.0 << 1.0 << QPointF(2000, 1000) << QPoint(2000, 1000);
    QTest::newRow("1.5|1 thirds of a logical pixel") << 1.5 << 1.0 << QPointF(201.0 / 1.5, 131.0 / 1.5) << QPoint(201, 131);
    // A position past the middle of a device pixel still means that pixel, not the next.
    QTest::newRow("2|1 inside a device pixel") << 2.0 << 1.0 << QPointF(150.4, 65.3) << QPoint(300, 130);
    QTest::newRow("1.5|1 inside a device pixel") << 1.5 << 1.0 << QPointF(134.5, 87.6) << QPoint(201, 131);
    QTest::newRow("1|1.25 inside a device pixel") << 1.0 << 1.25 << QPointF(1280 + 100.7, 80.5) << QPoint(1280 + 125, 100);
    QTest::newRow("left of everything") << 1.0 << 2.0 << QPointF(-1, 10) << none;
}

void TestScreenLayout::deviceOfALogicalPosition()
{
    QFETCH(qreal, leftRatio);
    QFETCH(qreal, rightRatio);
    QFETCH(QPointF, logical);
    QFETCH(QPoint, device);
    const std::optional<QPoint> found = sideBySide(leftRatio, rightRatio).deviceAt(logical);
    QCOMPARE(found.value_or(QPoint(-1, -1)), device);
}

void TestScreenLayout::pointerAgreesWithItsEvent_data()
{
    QTest::addColumn<qreal>("leftRatio");
    QTest::addColumn<qreal>("rightRatio");
    QTest::addColumn<QPoint>("device");
    QTest::addColumn<QPointF>("logical");
    QTest::addColumn<bool>("agrees");
    // The event rounds the device pixel to a whole logical one, either way.
    QTest::newRow("scale 2, rounded down") << 2.0 << 2.0 << QPoint(301, 131) << QPointF(150, 65) << true;
    QTest::newRow("scale 2, rounded up") << 2.0 << 2.0 << QPoint(301, 131) << QPointF(151, 66) << true;
    QTest::newRow("scale 2, two logical pixels off") << 2.0 << 2.0 << QPoint(301, 131) << QPointF(152, 65) << false;
    QTest::newRow("right monitor at 2, by its own origin") << 1.0 << 2.0 << QPoint(1581, 131) << QPointF(1430, 65) << true;
    QTest::newRow("right monitor at 2, by the left's scale") << 1.0 << 2.0 << QPoint(1581, 131) << QPointF(790, 65) << false;
    QTest::newRow("on the border") << 2.0 << 1.0 << QPoint(1280, 500) << QPointF(1280, 500) << true;
    QTest::newRow("beyond every monitor") << 1.0 << 1.0 << QPoint(2560, 10) << QPointF(2560, 10) << false;
}

void TestScreenLayout::pointerAgreesWithItsEvent()
{
    QFETCH(qreal, leftRatio);
    QFETCH(qreal, rightRatio);
    QFETCH(QPoint, device);
    QFETCH(QPointF, logical);
    QFETCH(bool, agrees);
    QCOMPARE(sideBySide(leftRatio, rightRatio).agrees(device, logical), agrees);
}

void TestScreenLayout::logicalPixelsCoverTheDevicePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("device"); // on a monitor whose device pixels start at (1280, 0)
    QTest::addColumn<QRect>("logical"); // from the monitor's corner
    QTest::newRow("scale 1") << 1.0 << QRect(1290, 20, 9, 9) << QRect(10, 20, 9, 9);
    QTest::newRow("scale 2, even start") << 2.0 << QRect(1290, 20, 9, 9) << QRect(5, 10, 5, 5);
    QTest::newRow("scale 2, odd start") << 2.0 << QRect(1291, 21, 9, 9) << QRect(5, 10, 5, 5);
    QTest::newRow("scale 1.5, one pixel") << 1.5 << QRect(1281, 1, 1, 1) << QRect(0, 0, 2, 2);
    QTest::newRow("scale 1.5, the loupe's square") << 1.5 << QRect(1280 + 100, 50, 9, 9) << QRect(66, 33, 7, 7);
    QTest::newRow("scale 1.25, last pixels") << 1.25 << QRect(1280 + 1275, 1019, 5, 5) << QRect(1020, 815, 4, 5);
}

void TestScreenLayout::logicalPixelsCoverTheDevicePixels()
{
    QFETCH(qreal, ratio);
    QFETCH(QRect, device);
    QFETCH(QRect, logical);
    const ScreenArea screen{QRect(1280, 0, 1280, 1024), ratio};
    const QRect cover = ScreenLayout::logicalCover(device, screen);
    QCOMPARE(cover, logical);
    // Every wanted device pixel lies inside what the grab returns.
    const QRectF covered(QPointF(1280, 0) + QPointF(cover.topLeft()) * ratio, QSizeF(cover.size()) * ratio);
    QVERIFY(covered.contains(QRectF(device)));
}

void TestScreenLayout::nudgeAtTheBorder_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("over the border to the right") << QPoint(1279, 300) << QPoint(1, 0) << QPoint(1280, 300);
    QTest::newRow("over the border to the left") << QPoint(1280, 300) << QPoint(-1, 0) << QPoint(1279, 300);
    QTest::newRow("ten over the border") << QPoint(1275, 300) << QPoint(10, 0) << QPoint(1285, 300);
    QTest::newRow("held at the desktop's right edge") << QPoint(2555, 300) << QPoint(10, 0) << QPoint(2559, 300);
    QTest::newRow("held at the desktop's left edge") << QPoint(0, 300) << QPoint(-1, 0) << QPoint(0, 300);
    QTest::newRow("held at the bottom edge") << QPoint(1280, 1023) << QPoint(0, 1) << QPoint(1280, 1023);
    QTest::newRow("held at the top edge") << QPoint(1279, 5) << QPoint(0, -10) << QPoint(1279, 0);
}

void TestScreenLayout::nudgeAtTheBorder()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, step);
    QFETCH(QPoint, to);
    // The scales do not matter: nudges go by device pixels.
    for (const qreal right : {1.0, 2.0})
        QCOMPARE(sideBySide(1.0, right).moved(from, step), std::optional<QPoint>(to));
    QVERIFY(!sideBySide(1.0, 2.0).moved(QPoint(3000, 0), QPoint(1, 0)));
}

QTEST_GUILESS_MAIN(TestScreenLayout)
#include "tst_screenlayout.moc"
