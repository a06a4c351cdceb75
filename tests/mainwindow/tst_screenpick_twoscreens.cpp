// SPDX-License-Identifier: GPL-3.0-or-later
// Picks of single device pixels on two monitors side by side, each with its own scale, on an
// X server of the test's own (tests/support/own-xorg-two-screens.sh): on both sides of the
// border, on it, and the arrow keys across it.
#include "realpickfixture.h"
#include "testenvironment.h"

#include "mainwindow/huebixapplication.h"
#include "mainwindow/unexpectederror.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace huebix;
using namespace huebix::testing;

class TestScreenPickTwoScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void picksThePixelUnderThePointer_data();
    void picksThePixelUnderThePointer();
    void dragBackAndForthOverTheBorder();
    void nudgeAcrossTheBorder_data();
    void nudgeAcrossTheBorder();

private:
    // The pixels around expected on its own monitor, as the root window has them.
    QList<QPoint> neighbourhood(QPoint expected) const;
    // Waits until the magnifier shows the pixels around expected, then compares them. The
    // colour alone may be left from before: the press reads the sample, which shows the
    // colour the last pick applied.
    void checkMagnifier(QPoint expected) const;

    std::unique_ptr<XServer> m_x;
    std::unique_ptr<RealPickFixture> m_pick;
    int m_border = 0; // the left monitor's width: the first device column of the right one
    int m_height = 0;
    int m_errors = 0;
};

void TestScreenPickTwoScreens::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs the xcb platform on an X server with two monitors (tests/support/own-xorg-two-screens.sh).");
    m_x = std::make_unique<XServer>();
    QVERIFY(m_x->isValid());
    if (!m_x->hasPlainTrueColour())
        QSKIP("Needs a 24-bit TrueColor root window.");

    // The set-up under test is in force: two monitors of their own scales, side by side.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    const QStringList scales = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").split(QLatin1Char(';'));
    QCOMPARE(scales.size(), 2);
    const QScreen* left = screens[0]->geometry().x() == 0 ? screens[0] : screens[1];
    const QScreen* right = left == screens[0] ? screens[1] : screens[0];
    QCOMPARE(left->name() + QLatin1Char('=') + QString::number(left->devicePixelRatio()), scales[0]);
    QCOMPARE(right->name() + QLatin1Char('=') + QString::number(right->devicePixelRatio()), scales[1]);
    const ScreenLayout layout = ScreenLayout::current();
    const std::optional<ScreenArea> leftArea = layout.screenAt(QPoint(0, 0));
    QVERIFY(leftArea);
    m_border = leftArea->devicePixels.width();
    m_height = leftArea->devicePixels.height();
    const std::optional<ScreenArea> rightArea = layout.screenAt(QPoint(m_border, 0));
    QVERIFY(rightArea);
    QCOMPARE(rightArea->devicePixels, QRect(m_border, 0, m_border, m_height));
    QCOMPARE(m_x->size(), QSize(2 * m_border, m_height));
    m_x->paintPattern();

    m_pick = std::make_unique<RealPickFixture>(*m_x);
    QVERIFY(!m_pick->display.picksThroughDesktop());
    // On the monitor of the smaller scale, where the window fits: the press starts on either side.
    QVERIFY(m_pick->showOn(left->devicePixelRatio() <= right->devicePixelRatio() ? left : right));
}

void TestScreenPickTwoScreens::init()
{
    m_errors = 0;
    UnexpectedErrorRouter::install([this] { ++m_errors; });
}

void TestScreenPickTwoScreens::cleanup()
{
    if (m_pick) // a failed case leaves the button down
        m_pick->releaseIfPicking();
    QTRY_VERIFY(!m_pick || !m_pick->picking());
    UnexpectedErrorRouter::uninstall();
    QCOMPARE(m_errors, 0);
}

void TestScreenPickTwoScreens::cleanupTestCase()
{
    m_pick.reset();
}

QList<QPoint> TestScreenPickTwoScreens::neighbourhood(QPoint expected) const
{
    const QRect monitor = expected.x() < m_border ? QRect(0, 0, m_border, m_height) : QRect(m_border, 0, m_border, m_height);
    QList<QPoint> around;
    for (const QPoint step : {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
        if (monitor.contains(expected + step))
            around.append(step);
    }
    return around;
}

void TestScreenPickTwoScreens::checkMagnifier(QPoint expected) const
{
    const QList<QPoint> around = neighbourhood(expected);
    const auto shown = [this](QPoint step) {
        const QImage& pixels = m_pick->magnified();
        const int r = pixels.width() / 2;
        return pixels.isNull() ? QColor() : pixels.pixelColor(r + step.x(), r + step.y());
    };
    // What a late read would show is compared below, with the failing pixel named.
    (void)QTest::qWaitFor([&] {
        return std::all_of(around.begin(), around.end(),
                           [&](QPoint step) { return shown(step) == patternColour(expected + step); });
    });
    for (const QPoint step : around)
        QCOMPARE(shown(step), patternColour(expected + step));
}

void TestScreenPickTwoScreens::picksThePixelUnderThePointer_data()
{
    // Device columns from the border, rows from the top (negative: from the bottom).
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("expectedOffset"); // where the pointer stops, from the same anchors
    for (const int column : {-3, -2, -1, 0, 1, 2, 3}) {
        for (const int row : {0, 1, 300, 301, -2, -1}) {
            QTest::addRow("border%+d, row %d", column, row) << column << row << QPoint(column, row);
        }
    }
    // The far edge of the right monitor, at its own scale, and the pointer held there.
    QTest::newRow("last column of the right monitor") << m_border - 1 << 151 << QPoint(m_border - 1, 151);
    QTest::newRow("past the right monitor") << m_border << 151 << QPoint(m_border - 1, 151);
    QTest::newRow("first column of the left monitor") << -m_border << 151 << QPoint(-m_border, 151);
}

void TestScreenPickTwoScreens::picksThePixelUnderThePointer()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QPoint, expectedOffset);
    const auto onDesktop = [this](QPoint offset) {
        return QPoint(m_border + offset.x(), offset.y() < 0 ? m_height + offset.y() : offset.y());
    };
    const QPoint expected = onDesktop(expectedOffset);

    QVERIFY(m_pick->startPickAt(onDesktop(QPoint(column, row))));
    QCOMPARE(m_x->pointer(), expected);
    checkMagnifier(expected);
    QCOMPARE(m_pick->picked(), patternColour(expected));

    m_x->leftButton(false);
    QTRY_VERIFY(!m_pick->picking());
    QCOMPARE(m_pick->applied(), patternColour(expected));
}

void TestScreenPickTwoScreens::dragBackAndForthOverTheBorder()
{
    // One drag that crosses the border each way: every stop gives its own pixel, not one
    // converted at the scale of the monitor the drag came from.
    const QPoint stops[] = {{m_border - 1, 201}, {m_border, 201}, {m_border - 1, 200}, {m_border + 1, 200},
                            {m_border - 2, 203}, {m_border + 3, 202}, {m_border - 1, 202}};
    QVERIFY(m_pick->startPickAt(stops[0]));
    for (const QPoint stop : stops) {
        m_x->movePointer(stop);
        QCOMPARE(m_x->pointer(), stop);
        checkMagnifier(stop);
        QCOMPARE(m_pick->picked(), patternColour(stop));
    }
    m_x->leftButton(false);
    QTRY_VERIFY(!m_pick->picking());
    QCOMPARE(m_pick->applied(), patternColour(stops[std::size(stops) - 1]));
}

void TestScreenPickTwoScreens::nudgeAcrossTheBorder_data()
{
    QTest::addColumn<int>("column"); // from the border
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("step");
    QTest::newRow("right from the left monitor's last column") << -1 << int(Qt::Key_Right) << false << 1;
    QTest::newRow("left from the right monitor's first column") << 0 << int(Qt::Key_Left) << false << -1;
    QTest::newRow("right onto the border from two before") << -2 << int(Qt::Key_Right) << false << 1;
    QTest::newRow("left from the second column of the right monitor") << 1 << int(Qt::Key_Left) << false << -1;
    QTest::newRow("Shift+right over the border") << -5 << int(Qt::Key_Right) << true << 10;
    QTest::newRow("Shift+left over the border from odd") << 5 << int(Qt::Key_Left) << true << -10;
    QTest::newRow("Shift+left over the border from even") << 4 << int(Qt::Key_Left) << true << -10;
}

void TestScreenPickTwoScreens::nudgeAcrossTheBorder()
{
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(int, step);
    for (const int row : {200, 201}) {
        const QPoint start(m_border + column, row);
        const QPoint end = start + QPoint(step, 0);
        QVERIFY(m_pick->startPickAt(start));
        checkMagnifier(start);
        QCOMPARE(m_pick->picked(), patternColour(start));

        QTest::keyClick(m_pick->sample(), Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        checkMagnifier(end);
        QCOMPARE(m_pick->picked(), patternColour(end));
        QCOMPARE(m_x->pointer(), end);
        // The next nudge goes on from the new pixel on its own monitor.
        QTest::keyClick(m_pick->sample(), Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        checkMagnifier(end + QPoint(step, 0));
        QCOMPARE(m_pick->picked(), patternColour(end + QPoint(step, 0)));
        QCOMPARE(m_x->pointer(), end + QPoint(step, 0));
        m_x->leftButton(false);
        QTRY_VERIFY(!m_pick->picking());
        QCOMPARE(m_pick->applied(), patternColour(end + QPoint(step, 0)));
    }
}

HUEBIX_X11_TEST_MAIN(TestScreenPickTwoScreens, huebix::HuebixApplication)
#include "tst_screenpick_twoscreens.moc"
