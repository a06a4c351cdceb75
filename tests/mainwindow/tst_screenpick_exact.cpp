// SPDX-License-Identifier: GPL-3.0-or-later
// Picks of single device pixels at every scale, on a virtual X server of the test's own:
// the root window shows one-device-pixel columns and rows whose colour tells where they
// lie, and the pointer and the left button are driven through XTEST as a user's mouse is.
#include "fakeplatform.h"
#include "testenvironment.h"

#include "mainwindow/coloursample.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/huebixapplication.h"
#include "mainwindow/magnifier.h"
#include "mainwindow/unexpectederror.h"
#include "platform/qtservices.h"
#include "platform/screenlayout.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

using namespace huebix;
using namespace huebix::testing;

namespace {

// The colour of the root window's device pixel at p: x and y in the low bytes of red and
// green, their high bits in blue, which is never 0 so that no pixel is the black of a pick
// that has read nothing yet. Unique up to 4096 x 3840 pixels.
QColor patternColour(QPoint p)
{
    return QColor(p.x() & 0xFF, p.y() & 0xFF, ((p.x() >> 8) & 0xF) << 4 | (((p.y() >> 8) + 1) & 0xF));
}

// The X server under the test, through Qt's own connection.
class XServer {
public:
    XServer()
    {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            m_connection = x11->connection();
        if (m_connection)
            m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    }

    bool isValid() const { return m_screen != nullptr; }
    QSize size() const { return QSize(m_screen->width_in_pixels, m_screen->height_in_pixels); }

    // Paints the position pattern as the root window's background.
    void paintPattern()
    {
        const QSize s = size();
        const xcb_pixmap_t pixmap = xcb_generate_id(m_connection);
        xcb_create_pixmap(m_connection, m_screen->root_depth, pixmap, m_screen->root, uint16_t(s.width()), uint16_t(s.height()));
        const xcb_gcontext_t gc = xcb_generate_id(m_connection);
        xcb_create_gc(m_connection, gc, pixmap, 0, nullptr);
        constexpr int rowsPerStrip = 16; // within the core request size
        std::vector<uint32_t> strip(size_t(s.width()) * rowsPerStrip);
        for (int top = 0; top < s.height(); top += rowsPerStrip) {
            const int rows = qMin(rowsPerStrip, s.height() - top);
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < s.width(); ++x)
                    strip[size_t(y * s.width() + x)] = patternColour(QPoint(x, top + y)).rgb() & 0xFFFFFFu;
            xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(s.width()), uint16_t(rows), 0,
                          int16_t(top), 0, m_screen->root_depth, uint32_t(s.width() * rows * 4),
                          reinterpret_cast<const uint8_t*>(strip.data()));
        }
        xcb_change_window_attributes(m_connection, m_screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
        xcb_clear_area(m_connection, 0, m_screen->root, 0, 0, 0, 0);
        xcb_free_gc(m_connection, gc);
        xcb_free_pixmap(m_connection, pixmap);
        sync();
    }

    void movePointer(QPoint device)
    {
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_screen->root, int16_t(device.x()),
                            int16_t(device.y()), XCB_NONE);
        sync();
    }
    void leftButton(bool down)
    {
        xcb_test_fake_input(m_connection, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0,
                            0, XCB_NONE);
        sync();
    }
    QPoint pointer() const
    {
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_screen->root), nullptr);
        const QPoint p = reply ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
        free(reply);
        return p;
    }
    // Colour masks of the root visual as the pattern assumes them.
    bool hasPlainTrueColour() const
    {
        for (auto d = xcb_screen_allowed_depths_iterator(m_screen); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == m_screen->root_visual)
                    return v.data->red_mask == 0xFF0000u && v.data->green_mask == 0xFF00u && v.data->blue_mask == 0xFFu
                        && xcb_get_setup(m_connection)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        return false;
    }

private:
    void sync() const { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t* m_connection = nullptr;
    const xcb_screen_t* m_screen = nullptr;
};

} // namespace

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
    ColourSample* sample() const;
    QColor picked() const;
    QColor applied() const;
    bool picking() const { return m_window->findChild<QLabel*>(QStringLiteral("picPick"))->isVisible(); }
    const QImage& magnified() const
    {
        return m_window->findChild<PickMagnifier*>(QStringLiteral("picPickMagnifier"))->pixels();
    }
    // Presses the left button on the sample and moves the pointer to target.
    bool startPickAt(QPoint target);

    std::unique_ptr<XServer> m_x;
    FakePlatform m_fakes;
    std::unique_ptr<QtDisplayService> m_display;
    std::unique_ptr<FrmMain> m_window;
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

    m_display = std::make_unique<QtDisplayService>();
    QVERIFY(!m_display->picksThroughDesktop());
    m_window = std::make_unique<FrmMain>(PlatformServices{m_fakes.messages, m_fakes.clipboard, m_fakes.events, *m_display,
                                                          m_fakes.files, m_fakes.shell, m_fakes.windows, m_fakes.help});
    m_window->findChild<QTimer*>(QStringLiteral("tmrClip"))->stop();
    // In the middle of the screen, clear of the edges and corners that are picked.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    m_window->show();
    m_window->move(screen.center() - m_window->rect().center());
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->findChild<QCheckBox*>(QStringLiteral("chkColorPick"))->setChecked(true);
}

void TestScreenPickExact::init()
{
    m_errors = 0;
    UnexpectedErrorRouter::install([this] { ++m_errors; });
}

void TestScreenPickExact::cleanup()
{
    if (m_x && picking()) // a failed case leaves the button down
        m_x->leftButton(false);
    QTRY_VERIFY(!picking());
    UnexpectedErrorRouter::uninstall();
    QCOMPARE(m_errors, 0);
}

void TestScreenPickExact::cleanupTestCase()
{
    m_window.reset();
}

ColourSample* TestScreenPickExact::sample() const
{
    for (ColourSample* s : m_window->findChildren<ColourSample*>(QStringLiteral("picSample")))
        if (s->property("index").toInt() == 0)
            return s;
    return nullptr;
}

QColor TestScreenPickExact::picked() const
{
    const Rgb c = m_window->testSeam().pickColour();
    return QColor(c.red, c.green, c.blue);
}

QColor TestScreenPickExact::applied() const
{
    const Rgb c = m_window->scrollBarColour();
    return QColor(c.red, c.green, c.blue);
}

bool TestScreenPickExact::startPickAt(QPoint target)
{
    const std::optional<QPoint> onSample =
        ScreenLayout::current().deviceAt(QPointF(sample()->mapToGlobal(sample()->rect().center())));
    if (!onSample)
        return false;
    m_x->movePointer(*onSample);
    m_x->leftButton(true);
    if (!QTest::qWaitFor([this] { return picking(); }))
        return false;
    m_x->movePointer(target);
    return true;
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

int main(int argc, char* argv[])
{
    huebix::testing::useTemporaryConfigFolder();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    huebix::HuebixApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestScreenPickExact tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_screenpick_exact.moc"
