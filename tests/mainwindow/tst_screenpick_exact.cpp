// SPDX-License-Identifier: GPL-3.0-or-later
// Picks of single device pixels at every scale, on a virtual X server of the test's own:
// the root window shows one-device-pixel columns and rows whose colour tells where they
// lie, and the pointer and the left button are driven through XTEST as a user's mouse is.
#include "realpickfixture.h"
#include "testenvironment.h"

#include "mainwindow/huebixapplication.h"
#include "mainwindow/unexpectederror.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <memory>

using namespace huebix;
using namespace huebix::testing;

class TestScreenPickExact : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void picksThePixelUnderThePointer_data();
    void picksThePixelUnderThePointer();
    void nudgeGivesTheNeighbour_data();
    void nudgeGivesTheNeighbour();

private:
    QColor picked() const { return m_pick->picked(); }
    QColor applied() const { return m_pick->applied(); }
    bool picking() const { return m_pick && m_pick->picking(); }
    const QImage& magnified() const { return m_pick->magnified(); }
    ColourSample* sample() const { return m_pick->sample(); }
    bool startPickAt(QPoint target) { return m_pick->startPickAt(target); }

    std::unique_ptr<XServer> m_x;
    std::unique_ptr<RealPickFixture> m_pick;
    int m_errors = 0;
};

void TestScreenPickExact::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs the xcb platform on a virtual X server (tests/support/own-xvfb.sh).");
    m_x = std::make_unique<XServer>();
    QVERIFY(m_x->isValid());
    if (!m_x->hasPlainTrueColour())
        QSKIP("Needs a 24-bit TrueColor root window.");
    m_x->paintPattern();
    // The run's scale is in force: otherwise the table would test scale 1 again.
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble()
                      * qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS", QStringLiteral("1")).toDouble();
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), scale);

    m_pick = std::make_unique<RealPickFixture>(*m_x);
    QVERIFY(!m_pick->display.picksThroughDesktop());
    QVERIFY(m_pick->showOn(QGuiApplication::primaryScreen()));
}

void TestScreenPickExact::init()
{
    m_errors = 0;
    UnexpectedErrorRouter::install([this] { ++m_errors; });
}

void TestScreenPickExact::cleanup()
{
    if (m_pick) // a failed case leaves the button down
        m_pick->releaseIfPicking();
    QTRY_VERIFY(!picking());
    UnexpectedErrorRouter::uninstall();
    QCOMPARE(m_errors, 0);
}

void TestScreenPickExact::cleanupTestCase()
{
    m_pick.reset();
}

void TestScreenPickExact::picksThePixelUnderThePointer_data()
{
    // The pointer goes to anchor * (screen size in device pixels) + offset.
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("expectedOffset"); // where the pointer stops, from the same anchor
    QTest::newRow("top-left corner") << QPoint(0, 0) << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("top-right corner") << QPoint(1, 0) << QPoint(-1, 0) << QPoint(-1, 0);
    QTest::newRow("bottom-left corner") << QPoint(0, 1) << QPoint(0, -1) << QPoint(0, -1);
    QTest::newRow("bottom-right corner") << QPoint(1, 1) << QPoint(-1, -1) << QPoint(-1, -1);
    QTest::newRow("even, even") << QPoint(0, 0) << QPoint(300, 130) << QPoint(300, 130);
    QTest::newRow("odd, even") << QPoint(0, 0) << QPoint(301, 130) << QPoint(301, 130);
    QTest::newRow("even, odd") << QPoint(0, 0) << QPoint(300, 131) << QPoint(300, 131);
    QTest::newRow("odd, odd") << QPoint(0, 0) << QPoint(299, 131) << QPoint(299, 131);
    QTest::newRow("odd, odd near the right") << QPoint(1, 0) << QPoint(-299, 201) << QPoint(-299, 201);
    QTest::newRow("even, odd near the bottom") << QPoint(0, 1) << QPoint(258, -149) << QPoint(258, -149);
    QTest::newRow("past the right edge") << QPoint(1, 0) << QPoint(0, 151) << QPoint(-1, 151);
    QTest::newRow("past the bottom edge") << QPoint(0, 1) << QPoint(151, 0) << QPoint(151, -1);
    QTest::newRow("past the bottom-right corner") << QPoint(1, 1) << QPoint(0, 0) << QPoint(-1, -1);
}

void TestScreenPickExact::picksThePixelUnderThePointer()
{
    QFETCH(QPoint, anchor);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, expectedOffset);
    const QSize size = m_x->size();
    const QPoint corner(anchor.x() * size.width(), anchor.y() * size.height());
    const QPoint expected = corner + expectedOffset;

    QVERIFY(startPickAt(corner + offset));
    QCOMPARE(m_x->pointer(), expected);
    QTRY_COMPARE(picked(), patternColour(expected));
    // The magnifier is centred on the same pixel; its neighbours beyond the screen are empty.
    const QImage& pixels = magnified();
    const int r = pixels.width() / 2;
    QCOMPARE(pixels.pixelColor(r, r), patternColour(expected));
    const QPoint right = expected + QPoint(1, 0);
    QCOMPARE(pixels.pixelColor(r + 1, r), right.x() < size.width() ? patternColour(right) : QColor(Qt::transparent));
    const QPoint above = expected - QPoint(0, 1);
    QCOMPARE(pixels.pixelColor(r, r - 1), above.y() >= 0 ? patternColour(above) : QColor(Qt::transparent));

    m_x->leftButton(false);
    QTRY_VERIFY(!picking());
    QCOMPARE(applied(), patternColour(expected));
}

void TestScreenPickExact::nudgeGivesTheNeighbour_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("step");
    const struct {
        const char* name;
        Qt::Key key;
        QPoint step;
    } keys[] = {{"left", Qt::Key_Left, {-1, 0}}, {"right", Qt::Key_Right, {1, 0}},
                {"up", Qt::Key_Up, {0, -1}},     {"down", Qt::Key_Down, {0, 1}}};
    for (const QPoint start : {QPoint(400, 200), QPoint(401, 201)}) {
        for (const auto& k : keys) {
            QTest::addRow("%s from %d,%d", k.name, start.x(), start.y()) << start << int(k.key) << false << k.step;
        }
    }
    QTest::newRow("Shift+right from odd") << QPoint(401, 201) << int(Qt::Key_Right) << true << QPoint(10, 0);
    QTest::newRow("Shift+up from even") << QPoint(400, 200) << int(Qt::Key_Up) << true << QPoint(0, -10);
}

void TestScreenPickExact::nudgeGivesTheNeighbour()
{
    QFETCH(QPoint, start);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPoint, step);
    QVERIFY(startPickAt(start));
    QTRY_COMPARE(picked(), patternColour(start));

    QTest::keyClick(sample(), Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QTRY_COMPARE(picked(), patternColour(start + step));
    QCOMPARE(m_x->pointer(), start + step);
    // The release comes after the pointer's own move event for the nudge: the colour the
    // release applies is what that move left.
    m_x->leftButton(false);
    QTRY_VERIFY(!picking());
    QCOMPARE(applied(), patternColour(start + step));
}

HUEBIX_X11_TEST_MAIN(TestScreenPickExact, huebix::HuebixApplication)
#include "tst_screenpick_exact.moc"
