// SPDX-License-Identifier: GPL-3.0-or-later
// Picking through the desktop portal, against a small portal of our own on a private
// D-Bus session bus: colours of every level, cancel, failure, old and missing portals.
#include "platform/portalcolourpicker.h"
#include "platform/qtservices.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QEventLoop>
#include <QProcess>
#include <utility>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

using namespace huebix;

Q_DECLARE_METATYPE(huebix::DesktopPick::Outcome)

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The Screenshot portal's PickColor as a desktop offers it, answering from a script.
class FakeScreenshotPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    explicit FakeScreenshotPortal(QDBusConnection bus)
        : m_bus(std::move(bus))
    {
    }

    uint version() const { return portalVersion; }

    // The script.
    uint portalVersion = 2;
    uint response = 0;
    bool withColour = true;
    double red = 0;
    double green = 0;
    double blue = 0;
    // Answer on a request path of the portal's own, after the call's reply, as portals did
    // before handle_token.
    bool ownRequestPath = false;
    // With an own request path: keep the answer until sendHeldAnswer(), so a test can act
    // between the call and the answer without racing a timer.
    bool holdAnswer = false;

    int calls = 0;
    int answers = 0;

public slots:
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options, const QDBusMessage& message)
    {
        Q_UNUSED(parentWindow);
        ++calls;
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        if (ownRequestPath) {
            const QString path = PortalPath + QStringLiteral("/request/") + sender + QStringLiteral("/portal_own_%1").arg(calls);
            if (holdAnswer)
                m_heldPath = path;
            else
                QTimer::singleShot(20, this, [this, path] { answer(path); });
            return QDBusObjectPath(path);
        }
        // The answer leaves before the reply, as a quick portal's may.
        const QString path = PortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
        answer(path);
        return QDBusObjectPath(path);
    }

    void sendHeldAnswer()
    {
        QVERIFY(!m_heldPath.isEmpty());
        answer(std::exchange(m_heldPath, QString()));
    }

private:
    void answer(const QString& path)
    {
        QVariantMap results;
        if (withColour) {
            QDBusArgument colour;
            colour.beginStructure();
            colour << red << green << blue;
            colour.endStructure();
            results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
        }
        QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << response << results;
        m_bus.send(signal);
        ++answers;
    }

    QDBusConnection m_bus;
    QString m_heldPath;
};

} // namespace

class TestScreenPickPortal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void everyLevelIsRoundedToNearest();
    void outcomes_data();
    void outcomes();
    void noPortalOnTheBus();
    void noAnswerAfterTheCallerIsGone();
    void waylandSessionsPickThroughThePortal_data();
    void waylandSessionsPickThroughThePortal();

private:
    std::optional<DesktopPick> pickOnce();

    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<FakeScreenshotPortal> m_portal;
};

void TestScreenPickPortal::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is missing (Debian package dbus-daemon).");
    m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork")});
    QVERIFY2(m_daemon.waitForStarted(5000), qPrintable(m_daemon.errorString()));
    while (!m_daemon.canReadLine())
        QVERIFY2(m_daemon.waitForReadyRead(5000), "dbus-daemon printed no address");
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
    QVERIFY(QDBusConnection::connectToBus(m_address, QStringLiteral("client")).isConnected());
    // The program's own screen service talks to the session bus: make it this one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

void TestScreenPickPortal::init()
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("portal"));
    QVERIFY(bus.isConnected());
    m_portal = std::make_unique<FakeScreenshotPortal>(bus);
    QVERIFY(bus.registerObject(PortalPath, m_portal.get(),
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    QVERIFY(bus.registerService(PortalService));
}

void TestScreenPickPortal::cleanup()
{
    QDBusConnection bus(QStringLiteral("portal"));
    bus.unregisterService(PortalService);
    bus.unregisterObject(PortalPath);
    m_portal.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
}

void TestScreenPickPortal::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

std::optional<DesktopPick> TestScreenPickPortal::pickOnce()
{
    QObject owner;
    std::optional<DesktopPick> answer;
    int answers = 0;
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    PortalColourPicker picker(QDBusConnection(QStringLiteral("client")));
    picker.pick(&owner, [&](const DesktopPick& pick) {
        answer = pick;
        ++answers;
        loop.quit();
    });
    loop.exec();
    QCoreApplication::processEvents(); // a second answer would show here
    if (answers != 1)
        return std::nullopt;
    return answer;
}

void TestScreenPickPortal::everyLevelIsRoundedToNearest()
{
    for (int level = 0; level <= 255; ++level) {
        m_portal->red = level / 255.0;
        m_portal->green = (255 - level) / 255.0;
        // Just below the level: truncation would give one less.
        m_portal->blue = level == 0 ? 0.0 : (level - 0.4) / 255.0;
        const std::optional<DesktopPick> pick = pickOnce();
        QVERIFY2(pick.has_value(), qPrintable(QStringLiteral("no single answer at level %1").arg(level)));
        QCOMPARE(pick->outcome, DesktopPick::Outcome::Picked);
        QCOMPARE(pick->colour, QColor(level, 255 - level, level));
    }
    QCOMPARE(m_portal->calls, 256);
}

void TestScreenPickPortal::outcomes_data()
{
    QTest::addColumn<uint>("version");
    QTest::addColumn<uint>("response");
    QTest::addColumn<bool>("withColour");
    QTest::addColumn<bool>("ownRequestPath");
    QTest::addColumn<DesktopPick::Outcome>("outcome");
    QTest::addColumn<int>("calls");
    QTest::newRow("picked") << 2u << 0u << true << false << DesktopPick::Outcome::Picked << 1;
    QTest::newRow("newer portal") << 4u << 0u << true << false << DesktopPick::Outcome::Picked << 1;
    QTest::newRow("answer on the portal's own path") << 2u << 0u << true << true << DesktopPick::Outcome::Picked << 1;
    QTest::newRow("cancelled") << 2u << 1u << false << false << DesktopPick::Outcome::Cancelled << 1;
    QTest::newRow("failed") << 2u << 2u << false << false << DesktopPick::Outcome::Failed << 1;
    QTest::newRow("success without a colour") << 2u << 0u << false << false << DesktopPick::Outcome::Failed << 1;
    QTest::newRow("portal without PickColor") << 1u << 0u << true << false << DesktopPick::Outcome::Unavailable << 0;
}

void TestScreenPickPortal::outcomes()
{
    QFETCH(uint, version);
    QFETCH(uint, response);
    QFETCH(bool, withColour);
    QFETCH(bool, ownRequestPath);
    QFETCH(DesktopPick::Outcome, outcome);
    QFETCH(int, calls);
    m_portal->portalVersion = version;
    m_portal->response = response;
    m_portal->withColour = withColour;
    m_portal->ownRequestPath = ownRequestPath;
    m_portal->red = 1.0;
    m_portal->green = 0.5;
    m_portal->blue = 0.0;
    const std::optional<DesktopPick> pick = pickOnce();
    QVERIFY(pick.has_value());
    QCOMPARE(pick->outcome, outcome);
    if (outcome == DesktopPick::Outcome::Picked)
        QCOMPARE(pick->colour, QColor(255, 128, 0));
    QCOMPARE(m_portal->calls, calls);
}

void TestScreenPickPortal::noPortalOnTheBus()
{
    cleanup(); // the fake portal leaves the bus
    const std::optional<DesktopPick> pick = pickOnce();
    QVERIFY(pick.has_value());
    QCOMPARE(pick->outcome, DesktopPick::Outcome::Unavailable);
    init();
}

void TestScreenPickPortal::noAnswerAfterTheCallerIsGone()
{
    m_portal->ownRequestPath = true; // the answer comes after the call's reply
    m_portal->holdAnswer = true;
    bool answered = false;
    auto caller = std::make_unique<QObject>();
    PortalColourPicker picker(QDBusConnection(QStringLiteral("client")));
    picker.pick(caller.get(), [&answered](const DesktopPick&) { answered = true; });
    QTRY_COMPARE(m_portal->calls, 1);
    caller.reset();
    m_portal->sendHeldAnswer();
    QCOMPARE(m_portal->answers, 1);
    // The bus keeps the order of what the portal sends: once a reply that the portal sends
    // after its answer is back, the answer has been delivered here too, or dropped.
    QDBusMessage later = QDBusMessage::createMethodCall(PortalService, PortalPath,
                                                        QStringLiteral("org.freedesktop.DBus.Properties"),
                                                        QStringLiteral("Get"));
    later << QStringLiteral("org.freedesktop.portal.Screenshot") << QStringLiteral("version");
    const QDBusPendingCall reply = QDBusConnection(QStringLiteral("client")).asyncCall(later);
    QTRY_VERIFY(reply.isFinished());
    QVERIFY(!reply.isError());
    QCoreApplication::processEvents(); // what arrived before the reply
    QVERIFY(!answered);
}

void TestScreenPickPortal::waylandSessionsPickThroughThePortal_data()
{
    // A null value leaves the variable unset.
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<bool>("throughPortal");
    const QByteArray unset;
    QTest::newRow("X11 session") << "xcb" << unset << QByteArray("x11") << false;
    QTest::newRow("nothing known of the session") << "xcb" << unset << unset << false;
    QTest::newRow("empty WAYLAND_DISPLAY") << "xcb" << QByteArray("") << QByteArray("tty") << false;
    QTest::newRow("XWayland by WAYLAND_DISPLAY") << "xcb" << QByteArray("wayland-0") << unset << true;
    QTest::newRow("XWayland by session type") << "xcb" << unset << QByteArray("wayland") << true;
    QTest::newRow("XWayland by both") << "xcb" << QByteArray("wayland-1") << QByteArray("wayland") << true;
    QTest::newRow("XWayland, session type in capitals") << "xcb" << unset << QByteArray("Wayland") << true;
    QTest::newRow("XWayland, session of x11 but a Wayland display") << "xcb" << QByteArray("wayland-0") << QByteArray("x11") << true;
    QTest::newRow("native Wayland") << "wayland" << QByteArray("wayland-0") << QByteArray("wayland") << true;
    QTest::newRow("native Wayland, EGL") << "wayland-egl" << unset << unset << true;
    QTest::newRow("Windows in a Wayland-looking environment") << "windows" << QByteArray("wayland-0") << unset << false;
}

void TestScreenPickPortal::waylandSessionsPickThroughThePortal()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(bool, throughPortal);
    const QByteArray savedDisplay = qgetenv("WAYLAND_DISPLAY");
    const QByteArray savedType = qgetenv("XDG_SESSION_TYPE");
    const auto setOrUnset = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    setOrUnset("WAYLAND_DISPLAY", waylandDisplay);
    setOrUnset("XDG_SESSION_TYPE", sessionType);
    QtDisplayService display(platform);
    const bool chosen = display.picksThroughDesktop();
    setOrUnset("WAYLAND_DISPLAY", savedDisplay);
    setOrUnset("XDG_SESSION_TYPE", savedType);
    QCOMPARE(chosen, throughPortal);

    if (!chosen)
        return; // the screen is read directly: the portal is never asked
    m_portal->red = 0.2;
    m_portal->green = 0.4;
    m_portal->blue = 0.6;
    QObject owner;
    std::optional<DesktopPick> answer;
    display.pickThroughDesktop(&owner, [&answer](const DesktopPick& pick) { answer = pick; });
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(answer->outcome, DesktopPick::Outcome::Picked);
    QCOMPARE(answer->colour, QColor(51, 102, 153));
    QCOMPARE(m_portal->calls, 1);
}

QTEST_GUILESS_MAIN(TestScreenPickPortal)
#include "tst_screenpick_portal.moc"
