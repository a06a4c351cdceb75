// SPDX-License-Identifier: GPL-3.0-or-later
// The real program picking from anywhere, on an X server of the test's own whose root window
// tells each device pixel's position by its colour: `huebix --pick` with clicks and keys
// through XTEST, the clipboard it serves afterwards, the running window reached over a
// private session bus, the command line without a display, and files named on it.
#include "testenvironment.h"
#include "x11testserver.h"

#include "platform/screenlayout.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <memory>

using namespace huebix;
using namespace huebix::testing;

namespace {

const QString Binary = QStringLiteral(HUEBIX_BINARY);
const QString AppId = QStringLiteral("org.example.huebix");

QString hexPair(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// What the program should print for the colour in a format named on the command line.
QString expectedText(const QString& format, const QColor& c)
{
    if (format.isEmpty()) // the standard format of fresh settings: HTML Hex
        return QLatin1Char('#') + hexPair(c.red()) + hexPair(c.green()) + hexPair(c.blue());
    if (format == QLatin1String("vb HEX"))
        return QStringLiteral("&H00") + hexPair(c.blue()) + hexPair(c.green()) + hexPair(c.red()) + QLatin1Char('&');
    if (format == QLatin1String("css-rgb"))
        return QStringLiteral("rgb(%1 %2 %3)").arg(c.red()).arg(c.green()).arg(c.blue());
    return QStringLiteral("<no such format in the test>");
}

// The X server's pointer and keyboard grabs, as another program would meet them.
class Grabs {
public:
    explicit Grabs(xcb_connection_t* connection)
        : m_connection(connection)
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    {
    }
    // True while some other client holds the pointer.
    bool pointerHeldElsewhere() const
    {
        xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(
            m_connection,
            xcb_grab_pointer(m_connection, 0, m_root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                             XCB_CURRENT_TIME),
            nullptr);
        const bool held = reply && reply->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
        free(reply);
        xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        return held;
    }
    // True when this client could take both the pointer and the keyboard: nobody holds them.
    bool bothFree() const
    {
        xcb_grab_keyboard_reply_t* keyboard = xcb_grab_keyboard_reply(
            m_connection,
            xcb_grab_keyboard(m_connection, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr);
        const bool keyboardFree = keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS;
        free(keyboard);
        xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        return keyboardFree && !pointerHeldElsewhere();
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root;
};

} // namespace

class TestPickCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void commandLineWithoutDisplay_data();
    void commandLineWithoutDisplay();
    void clickPrintsThePixelAndServesTheClipboard_data();
    void clickPrintsThePixelAndServesTheClipboard();
    void keysMoveByDevicePixelsAndTake_data();
    void keysMoveByDevicePixelsAndTake();
    void clipboardManagerTakesTheCode();
    void cancelLeavesTheClipboard_data();
    void cancelLeavesTheClipboard();
    void runningWindowTakesThePick();
    void opensTheFileNamed_data();
    void opensTheFileNamed();

private:
    QProcessEnvironment environment() const;
    // Starts `huebix --pick` with arguments and waits until it holds the pointer.
    bool startPick(QProcess& pick, const QStringList& arguments);
    void xdotool(const QStringList& arguments);
    QString clipboardText() const;
    bool waitForPointerHeld(const QProcess* picker) const;
    // Another program takes the clipboard with text, as a user's copy there does; the program
    // runs until another takes the clipboard from it.
    QProcess* takeClipboardElsewhere(const QByteArray& text = "another program's text");

    std::unique_ptr<XServer> m_x;
    std::unique_ptr<Grabs> m_grabs;
    QTemporaryDir m_home;
    QString m_xdotool;
    QList<QProcess*> m_running;
};

void TestPickCommand::initTestCase()
{
    QVERIFY(m_home.isValid());
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs an X server of its own (tests/support/own-xvfb.sh).");
    m_x = std::make_unique<XServer>();
    QVERIFY(m_x->isValid());
    if (!m_x->hasPlainTrueColour())
        QSKIP("Needs a 24-bit TrueColor root window.");
    m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (m_xdotool.isEmpty())
        QSKIP("xdotool is not installed.");
    m_grabs = std::make_unique<Grabs>(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
    m_x->paintPattern();
}

void TestPickCommand::cleanup()
{
    for (QProcess* process : m_running) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
    qDeleteAll(m_running);
    m_running.clear();
}

QProcessEnvironment TestPickCommand::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

bool TestPickCommand::startPick(QProcess& pick, const QStringList& arguments)
{
    pick.setProcessEnvironment(environment());
    pick.start(Binary, QStringList{QStringLiteral("--pick")} + arguments);
    if (!pick.waitForStarted())
        return false;
    if (waitForPointerHeld(&pick))
        return true;
    if (pick.state() != QProcess::Running)
        pick.waitForFinished();
    qWarning("the pick did not take the pointer (%s, exit %d): %s",
             pick.state() == QProcess::Running ? "still running" : "ended", pick.exitCode(),
             pick.readAllStandardError().constData());
    return false;
}

bool TestPickCommand::waitForPointerHeld(const QProcess* picker) const
{
    // Looked at now and then only: each look takes the pointer for a moment, and looks in a
    // tight loop would keep a pick from ever taking it.
    for (int waited = 0; waited < 30000; waited += 100) {
        QTest::qWait(100);
        if (m_grabs->pointerHeldElsewhere())
            return true;
        if (picker && picker->state() != QProcess::Running)
            break;
    }
    return false;
}

void TestPickCommand::xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(m_xdotool, arguments);
    QVERIFY(tool.waitForFinished(10000));
}

QProcess* TestPickCommand::takeClipboardElsewhere(const QByteArray& text)
{
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (xclip.isEmpty())
        return nullptr;
    QFile file(m_home.filePath(QStringLiteral("copied.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return nullptr;
    file.close();
    // In the foreground, so that it ends with the test.
    auto* other = m_running.emplace_back(new QProcess);
    other->start(xclip, {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                         file.fileName()});
    return other->waitForStarted() ? other : nullptr;
}

QString TestPickCommand::clipboardText() const
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void TestPickCommand::commandLineWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringLiteral("Huebix " HUEBIX_VERSION "\n") << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--pick") << QString();
    // Qt's own options go through to the application they are meant for.
    QTest::newRow("-style, -v") << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-v")}
                                << 0 << QStringLiteral("Huebix " HUEBIX_VERSION "\n") << QString();
    QTest::newRow("--pick") << QStringList{QStringLiteral("--pick")} << 2 << QString()
                            << QStringLiteral("no display");
    QTest::newRow("unknown format") << QStringList{QStringLiteral("--pick"), QStringLiteral("--format"),
                                                   QStringLiteral("teal")}
                                    << 2 << QString() << QStringLiteral("\"teal\"");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour")} << 1 << QString()
                                    << QStringLiteral("Unknown option 'colour'");
}

void TestPickCommand::commandLineWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcessEnvironment env = environment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(Binary, arguments);
    QVERIFY(program.waitForFinished(10000));
    const QString stdoutText = QString::fromUtf8(program.readAllStandardOutput());
    const QString stderrText = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    if (out.endsWith(QLatin1Char('\n')))
        QCOMPARE(stdoutText, out);
    else
        QVERIFY2(stdoutText.contains(out), qPrintable(stdoutText));
    QVERIFY2(stderrText.contains(err), qPrintable(stderrText));
    if (QTest::currentDataTag() == QLatin1String("unknown format")) {
        // The message lists the names to choose from.
        for (const char* name : {"VB Hex", ".NET Win32", "css-hex", "css-oklch"})
            QVERIFY2(stderrText.contains(QLatin1String(name)), name);
    }
}

void TestPickCommand::clickPrintsThePixelAndServesTheClipboard_data()
{
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QString>("format");
    // The corners and a middle pixel of every monitor, in device pixels.
    const QList<ScreenArea> screens = ScreenLayout::current().screens();
    for (int i = 0; i < screens.size(); ++i) {
        const QRect area = screens[i].devicePixels;
        const QString at = QStringLiteral("monitor %1 ").arg(i);
        QTest::newRow(qPrintable(at + QStringLiteral("top left"))) << area.topLeft() << QString();
        QTest::newRow(qPrintable(at + QStringLiteral("bottom right, VB Hex")))
            << area.bottomRight() << QStringLiteral("vb HEX");
        QTest::newRow(qPrintable(at + QStringLiteral("inside, css-rgb")))
            << area.center() + QPoint(1, 3) << QStringLiteral("css-rgb");
    }
}

void TestPickCommand::clickPrintsThePixelAndServesTheClipboard()
{
    QFETCH(QPoint, target);
    QFETCH(QString, format);
    auto* pick = m_running.emplace_back(new QProcess);
    QVERIFY(startPick(*pick, format.isEmpty() ? QStringList() : QStringList{QStringLiteral("--format"), format}));
    m_x->movePointer(target);
    m_x->leftButton(true);
    m_x->leftButton(false);

    const QString expected = expectedText(format, patternColour(target));
    QVERIFY(QTest::qWaitFor([&] { return pick->canReadLine() || pick->state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(QString::fromUtf8(pick->readLine()), expected + QLatin1Char('\n'));
    // The grabs ended with the pick, while the program goes on serving the clipboard.
    QVERIFY(m_grabs->bothFree());
    QCOMPARE(pick->state(), QProcess::Running);
    QTRY_COMPARE(clipboardText(), expected);
    QCOMPARE(pick->state(), QProcess::Running);
    // Another program takes the clipboard: the program leaves.
    QVERIFY(takeClipboardElsewhere());
    QVERIFY(pick->waitForFinished(10000));
    QCOMPARE(pick->exitCode(), 0);
}

void TestPickCommand::keysMoveByDevicePixelsAndTake_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("arrows, Shift, Return") << QStringList{QStringLiteral("Right"), QStringLiteral("Right"),
                                                          QStringLiteral("shift+Down"), QStringLiteral("Return")}
                                           << QPoint(2, 10);
    QTest::newRow("arrows, Space") << QStringList{QStringLiteral("Left"), QStringLiteral("Up"),
                                                  QStringLiteral("shift+Left"), QStringLiteral("space")}
                                   << QPoint(-11, -1);
}

void TestPickCommand::keysMoveByDevicePixelsAndTake()
{
    QFETCH(QStringList, keys);
    QFETCH(QPoint, offset);
    const QRect first = ScreenLayout::current().screens().constFirst().devicePixels;
    const QPoint start = first.center() - QPoint(37, 21);
    auto* pick = m_running.emplace_back(new QProcess);
    QVERIFY(startPick(*pick, {}));
    m_x->movePointer(start);
    QTest::qWait(100); // the pick follows the pointer before the keys move it on
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
    QVERIFY(QTest::qWaitFor([&] { return pick->canReadLine() || pick->state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(QString::fromUtf8(pick->readLine()), expectedText(QString(), patternColour(start + offset)) + u'\n');
    QCOMPARE(m_x->pointer(), start + offset);
}

namespace {

// A clipboard manager as the desktop runs one: it owns CLIPBOARD_MANAGER and, asked to
// SAVE_TARGETS by a program on its way out, copies the clipboard's text before it answers.
// It talks to the X server over a connection of its own, apart from the test's Qt.
class ClipboardManager {
public:
    ClipboardManager()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_manager = atom("CLIPBOARD_MANAGER");
        m_saveTargets = atom("SAVE_TARGETS");
        m_clipboard = atom("CLIPBOARD");
        m_utf8 = atom("UTF8_STRING");
        m_property = atom("HUEBIX_TEST_SAVED");
        xcb_set_selection_owner(m_connection, m_window, m_manager, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }
    ~ClipboardManager()
    {
        xcb_destroy_window(m_connection, m_window);
        xcb_disconnect(m_connection);
    }

    // Waits for a request to save the clipboard, saves its text and answers; the text, or
    // empty when no request came.
    QByteArray serveOneSave(int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (!event) {
                QTest::qSleep(10);
                continue;
            }
            const bool request = (event->response_type & 0x7f) == XCB_SELECTION_REQUEST;
            const auto* r = reinterpret_cast<xcb_selection_request_event_t*>(event);
            if (request && r->selection == m_manager && r->target == m_saveTargets) {
                const QByteArray text = copyClipboard(timeoutMs);
                xcb_selection_notify_event_t answer{};
                answer.response_type = XCB_SELECTION_NOTIFY;
                answer.time = r->time;
                answer.requestor = r->requestor;
                answer.selection = r->selection;
                answer.target = r->target;
                answer.property = r->property;
                xcb_send_event(m_connection, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&answer));
                xcb_flush(m_connection);
                free(event);
                return text;
            }
            free(event);
        }
        return QByteArray();
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    }

    QByteArray copyClipboard(int timeoutMs)
    {
        xcb_convert_selection(m_connection, m_window, m_clipboard, m_utf8, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (!event) {
                QTest::qSleep(10);
                continue;
            }
            const bool notify = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
            free(event);
            if (!notify)
                continue;
            xcb_get_property_reply_t* value = xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
                nullptr);
            QByteArray text;
            if (value)
                text = QByteArray(static_cast<const char*>(xcb_get_property_value(value)),
                                  xcb_get_property_value_length(value));
            free(value);
            return text;
        }
        return QByteArray();
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_window = 0;
    xcb_atom_t m_manager = 0, m_saveTargets = 0, m_clipboard = 0, m_utf8 = 0, m_property = 0;
};

} // namespace

void TestPickCommand::clipboardManagerTakesTheCode()
{
    ClipboardManager manager;
    auto* pick = m_running.emplace_back(new QProcess);
    QVERIFY(startPick(*pick, {}));
    const QPoint target(123, 45);
    m_x->movePointer(target);
    m_x->leftButton(true);
    m_x->leftButton(false);
    // The program does not stay to serve the code: it hands it to the manager and leaves.
    const QByteArray saved = manager.serveOneSave(10000);
    QCOMPARE(QString::fromUtf8(saved), expectedText(QString(), patternColour(target)));
    QVERIFY(pick->waitForFinished(10000));
    QCOMPARE(pick->exitCode(), 0);
    QCOMPARE(QString::fromUtf8(pick->readAllStandardOutput()), expectedText(QString(), patternColour(target)) + u'\n');
}

void TestPickCommand::cancelLeavesTheClipboard_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::newRow("Escape") << QStringList{QStringLiteral("key"), QStringLiteral("Escape")};
    QTest::newRow("right click") << QStringList{QStringLiteral("click"), QStringLiteral("3")};
}

void TestPickCommand::cancelLeavesTheClipboard()
{
    QFETCH(QStringList, input);
    const QProcess* owner = takeClipboardElsewhere("kept");
    QVERIFY(owner);
    QTRY_COMPARE(clipboardText(), QStringLiteral("kept"));
    auto* pick = m_running.emplace_back(new QProcess);
    QVERIFY(startPick(*pick, {}));
    m_x->movePointer(QPoint(40, 50));
    xdotool(input);
    QVERIFY(pick->waitForFinished(10000));
    QCOMPARE(pick->exitCode(), 1);
    QCOMPARE(pick->readAllStandardOutput(), QByteArray());
    QVERIFY(m_grabs->bothFree());
    // The program that owned the clipboard owns it still.
    QCOMPARE(owner->state(), QProcess::Running);
    QCOMPARE(clipboardText(), QStringLiteral("kept"));
}

void TestPickCommand::runningWindowTakesThePick()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed.");
    auto* bus = m_running.emplace_back(new QProcess);
    bus->start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY(bus->waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return bus->canReadLine(); }, 10000));
    const QString address = QString::fromUtf8(bus->readLine()).trimmed();
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);

    auto* window = m_running.emplace_back(new QProcess);
    window->setProcessEnvironment(env);
    window->start(Binary, {});
    QVERIFY(window->waitForStarted());
    QDBusConnection watcher = QDBusConnection::connectToBus(address, QStringLiteral("watcher"));
    QVERIFY(watcher.isConnected());
    QVERIFY(QTest::qWaitFor([&] { return watcher.interface()->isServiceRegistered(AppId).value(); }, 20000));

    // The request is handed over: the asking program ends at once, and opens no pick of its own.
    QProcess ask;
    ask.setProcessEnvironment(env);
    ask.start(Binary, {QStringLiteral("--pick")});
    QVERIFY(ask.waitForFinished(10000));
    QCOMPARE(ask.exitCode(), 0);
    QCOMPARE(ask.readAllStandardOutput(), QByteArray());
    QVERIFY(waitForPointerHeld(nullptr));
    // A second request while the window picks is refused: never two picks.
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(Binary, {QStringLiteral("--pick")});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 1);
    // One main window and one loupe on the screen: the running program's.
    QProcess search;
    search.start(m_xdotool, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                             QStringLiteral("^Huebix - New palette$|^Huebix Loupe$")});
    QVERIFY(search.waitForFinished(10000));
    QCOMPARE(search.readAllStandardOutput().trimmed().split('\n').size(), 2);

    const QPoint target = ScreenLayout::current().screens().constFirst().devicePixels.bottomRight() - QPoint(5, 7);
    m_x->movePointer(target);
    m_x->leftButton(true);
    m_x->leftButton(false);
    // The window's selected mark took the colour: its auto-copy puts the code on the clipboard.
    // (The screen is large enough that the window at scale 2 leaves this corner free.)
    QTRY_COMPARE_WITH_TIMEOUT(clipboardText(), expectedText(QString(), patternColour(target)), 10000);
    QVERIFY(m_grabs->bothFree());
    QCOMPARE(window->state(), QProcess::Running);
    QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
}

void TestPickCommand::opensTheFileNamed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("message");
    const QString data = QStringLiteral(HUEBIX_TEST_DATA "/");
    QTest::newRow("palette") << data + QStringLiteral("palette-layout-stride5.txt")
                             << QStringLiteral("Huebix - palette-layout-stride5.txt") << QString() << false;
    QTest::newRow("GIMP palette, imported") << data + QStringLiteral("exchange.gpl")
                                            << QStringLiteral("Huebix - New palette") << QStringLiteral("#FFCC00")
                                            << false;
    QTest::newRow("not a palette") << data + QStringLiteral("exchange.css") << QStringLiteral("Huebix - New palette")
                                   << QStringLiteral("#FF0000") << true;
}

void TestPickCommand::opensTheFileNamed()
{
    QFETCH(QString, file);
    QFETCH(QString, caption);
    QFETCH(QString, clipboard);
    QFETCH(bool, message);
    auto* window = m_running.emplace_back(new QProcess);
    window->setProcessEnvironment(environment());
    window->start(Binary, {file});
    QVERIFY(window->waitForStarted());
    const auto visibleWindow = [&](const QString& name) {
        QProcess search;
        search.start(m_xdotool, {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QLatin1Char('^') + QRegularExpression::escape(name) + u'$'});
        return search.waitForFinished(20000) && search.exitCode() == 0;
    };
    QVERIFY2(visibleWindow(caption), qPrintable(caption));
    if (message)
        QVERIFY(visibleWindow(QStringLiteral("Huebix")));
    if (!clipboard.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(clipboardText(), clipboard, 10000);
}

HUEBIX_X11_TEST_MAIN(TestPickCommand, QGuiApplication)
#include "tst_pickcommand.moc"
