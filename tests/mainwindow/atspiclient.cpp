// SPDX-License-Identifier: GPL-3.0-or-later
#include "atspiclient.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace huebix::testing {

namespace {

const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString RegistryService = QStringLiteral("org.a11y.atspi.Registry");
const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
constexpr int StateFocused = 12;
constexpr int StateShowing = 25;
constexpr int CallTimeoutMs = 5000;

} // namespace

} // namespace huebix::testing

using huebix::testing::AtspiRef;

QDBusArgument& operator<<(QDBusArgument& argument, const AtspiRef& ref)
{
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AtspiRef& ref)
{
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

namespace huebix::testing {

void PropertyChangeRecorder::record(const QDBusMessage& message)
{
    if (message.arguments().isEmpty())
        return;
    const QString property = message.arguments().constFirst().toString();
    if (message.member() == QLatin1String("TextChanged")) {
        if (property == QLatin1String("insert") && message.arguments().size() > 3) {
            const QString text = message.arguments().at(3).value<QDBusVariant>().variant().toString();
            changes.append(PropertyChange{QDBusObjectPath(message.path()), QStringLiteral("text-inserted"), text});
        }
        return;
    }
    if (property == QLatin1String("accessible-name"))
        renamed.append(QDBusObjectPath(message.path()));
    if (property == QLatin1String("accessible-name") || property == QLatin1String("accessible-description"))
        changes.append(PropertyChange{QDBusObjectPath(message.path()), property, QString()});
}

AtspiClient::AtspiClient()
{
    qDBusRegisterMetaType<AtspiRef>();
    qDBusRegisterMetaType<QList<AtspiRef>>();
}

AtspiClient::~AtspiClient()
{
    stop();
}

QString AtspiClient::busLauncher()
{
    for (const char* path : {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                             "/usr/lib/at-spi2/at-spi-bus-launcher"}) {
        if (QFileInfo(QString::fromLatin1(path)).isExecutable())
            return QString::fromLatin1(path);
    }
    return QString();
}

bool AtspiClient::start(const QString& program, const QString& applicationName, QString* error)
{
    // The private session bus: its address is the first line it prints.
    m_sessionBus.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_sessionBus.waitForStarted()) {
        *error = QStringLiteral("dbus-daemon: ") + m_sessionBus.errorString();
        return false;
    }
    QDeadlineTimer deadline(10000);
    while (!m_sessionBus.canReadLine() && !deadline.hasExpired())
        m_sessionBus.waitForReadyRead(100);
    const QString address = QString::fromLocal8Bit(m_sessionBus.readLine()).trimmed();
    if (address.isEmpty()) {
        *error = QStringLiteral("dbus-daemon printed no address");
        return false;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    // Without a display the launcher leaves the X server's root window alone: an address
    // published there would draw every later Qt program on this display to this bus.
    QProcessEnvironment launcherEnv = env;
    launcherEnv.remove(QStringLiteral("DISPLAY"));
    launcherEnv.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_launcher.setProcessEnvironment(launcherEnv);
    m_launcher.start(busLauncher(), {QStringLiteral("--launch-immediately")});
    if (!m_launcher.waitForStarted()) {
        *error = QStringLiteral("at-spi-bus-launcher: ") + m_launcher.errorString();
        return false;
    }

    m_session = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, QStringLiteral("huebix-test-session")));
    QString a11yAddress;
    while (a11yAddress.isEmpty() && !deadline.hasExpired()) {
        const QDBusMessage get = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress"));
        const QDBusReply<QString> reply = m_session->call(get, QDBus::Block, CallTimeoutMs);
        if (reply.isValid())
            a11yAddress = reply.value();
        else
            QTest::qWait(100);
    }
    if (a11yAddress.isEmpty()) {
        *error = QStringLiteral("the accessibility bus did not come up");
        return false;
    }
    m_a11y = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(a11yAddress, QStringLiteral("huebix-test-a11y")));
    if (!m_a11y->isConnected()) {
        *error = QStringLiteral("cannot connect to the accessibility bus at ") + a11yAddress;
        return false;
    }

    // Ask for name changes as a screen reader does: the program sends only the events
    // someone has registered for.
    QDBusMessage listen = QDBusMessage::createMethodCall(RegistryService, QStringLiteral("/org/a11y/atspi/registry"),
                                                         QStringLiteral("org.a11y.atspi.Registry"),
                                                         QStringLiteral("RegisterEvent"));
    for (const char* event : {"object:property-change:accessible-name", "object:property-change:accessible-description",
                              "object:text-changed:insert", "object:state-changed:focused"}) {
        listen.setArguments({QString::fromLatin1(event)});
        const QDBusMessage listening = m_a11y->call(listen, QDBus::Block, CallTimeoutMs);
        if (listening.type() == QDBusMessage::ErrorMessage) {
            *error = QStringLiteral("the registry refused the event listener: ") + listening.errorMessage();
            return false;
        }
    }
    m_a11y->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                    QStringLiteral("PropertyChange"), &m_renames, SLOT(record(QDBusMessage)));
    m_a11y->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                    QStringLiteral("TextChanged"), &m_renames, SLOT(record(QDBusMessage)));

    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.start(program, {});
    if (!m_program.waitForStarted()) {
        *error = program + QStringLiteral(": ") + m_program.errorString();
        return false;
    }
    // The program joins the registry's desktop when its bridge is up.
    const AtspiRef desktop{RegistryService, QDBusObjectPath(RootPath)};
    deadline.setRemainingTime(20000);
    while (!deadline.hasExpired()) {
        for (const AtspiRef& app : children(desktop)) {
            if (name(app) == applicationName) {
                m_application = app;
                return true;
            }
        }
        QTest::qWait(100);
    }
    *error = QStringLiteral("the program never appeared in the accessibility tree");
    return false;
}

void AtspiClient::stop()
{
    m_a11y.reset();
    m_session.reset();
    for (QProcess* process : {&m_program, &m_launcher, &m_sessionBus}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        // The launcher takes its accessibility bus and registry down when it ends.
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished();
        }
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("huebix-test-a11y"));
    QDBusConnection::disconnectFromBus(QStringLiteral("huebix-test-session"));
}

QDBusMessage AtspiClient::call(const AtspiRef& object, const QString& interface, const QString& method,
                               const QVariantList& arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path.path(), interface, method);
    message.setArguments(arguments);
    return m_a11y->call(message, QDBus::Block, CallTimeoutMs);
}

QVariant AtspiClient::property(const AtspiRef& object, const QString& interface, const QString& name) const
{
    const QDBusMessage reply = call(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QVariant();
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QList<AtspiRef> AtspiClient::children(const AtspiRef& object) const
{
    const QDBusMessage reply = call(object, AccessibleInterface, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    QList<AtspiRef> result;
    reply.arguments().constFirst().value<QDBusArgument>() >> result;
    return result;
}

QList<AtspiRef> AtspiClient::descendants(const AtspiRef& root, bool showingOnly) const
{
    QList<AtspiRef> result;
    for (const AtspiRef& child : children(root)) {
        if (showingOnly && !isShowing(child))
            continue;
        result.append(child);
        result.append(descendants(child, showingOnly));
    }
    return result;
}

AtspiRef AtspiClient::find(const AtspiRef& root, const QString& role, const QString& wanted,
                           const std::optional<QString>& wantedDescription, bool showingOnly) const
{
    for (const AtspiRef& object : descendants(root, showingOnly)) {
        if (roleName(object) == role && name(object) == wanted
            && (!wantedDescription || description(object) == *wantedDescription))
            return object;
    }
    return AtspiRef();
}

AtspiRef AtspiClient::waitForWindow(const QString& role, const QString& caption, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        for (const AtspiRef& window : children(m_application)) {
            if (roleName(window) == role && name(window).startsWith(caption) && isShowing(window))
                return window;
        }
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    return AtspiRef();
}

bool AtspiClient::waitUntilGone(const AtspiRef& window, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        if (!children(m_application).contains(window))
            return true;
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    return false;
}

QString AtspiClient::roleName(const AtspiRef& object) const
{
    const QDBusReply<QString> reply = call(object, AccessibleInterface, QStringLiteral("GetRoleName"));
    return reply.isValid() ? reply.value() : QString();
}

QString AtspiClient::name(const AtspiRef& object) const
{
    return property(object, AccessibleInterface, QStringLiteral("Name")).toString();
}

QString AtspiClient::description(const AtspiRef& object) const
{
    return property(object, AccessibleInterface, QStringLiteral("Description")).toString();
}

QStringList AtspiClient::interfaces(const AtspiRef& object) const
{
    const QDBusReply<QStringList> reply = call(object, AccessibleInterface, QStringLiteral("GetInterfaces"));
    return reply.isValid() ? reply.value() : QStringList();
}

QList<quint32> AtspiClient::states(const AtspiRef& object) const
{
    const QDBusMessage reply = call(object, AccessibleInterface, QStringLiteral("GetState"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    QList<quint32> words;
    reply.arguments().constFirst().value<QDBusArgument>() >> words;
    return words;
}

bool AtspiClient::isShowing(const AtspiRef& object) const
{
    const QList<quint32> words = states(object);
    return words.size() > StateShowing / 32 && (words[StateShowing / 32] & (1u << (StateShowing % 32)));
}

bool AtspiClient::isFocused(const AtspiRef& object) const
{
    const QList<quint32> words = states(object);
    return !words.isEmpty() && (words[0] & (1u << StateFocused));
}

std::optional<QString> AtspiClient::text(const AtspiRef& object) const
{
    const QString textInterface = QStringLiteral("org.a11y.atspi.Text");
    if (!interfaces(object).contains(textInterface))
        return std::nullopt;
    const int count = property(object, textInterface, QStringLiteral("CharacterCount")).toInt();
    const QDBusReply<QString> reply = call(object, textInterface, QStringLiteral("GetText"), {0, count});
    return reply.isValid() ? std::optional<QString>(reply.value()) : std::nullopt;
}

std::optional<double> AtspiClient::currentValue(const AtspiRef& object) const
{
    const QString valueInterface = QStringLiteral("org.a11y.atspi.Value");
    if (!interfaces(object).contains(valueInterface))
        return std::nullopt;
    return property(object, valueInterface, QStringLiteral("CurrentValue")).toDouble();
}

QStringList AtspiClient::actionNames(const AtspiRef& object) const
{
    const QString actionInterface = QStringLiteral("org.a11y.atspi.Action");
    if (!interfaces(object).contains(actionInterface))
        return {};
    const int count = property(object, actionInterface, QStringLiteral("NActions")).toInt();
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QDBusReply<QString> reply = call(object, actionInterface, QStringLiteral("GetName"), {i});
        names.append(reply.isValid() ? reply.value() : QString());
    }
    return names;
}

AtspiRef AtspiClient::focused(const AtspiRef& root) const
{
    AtspiRef found;
    for (const AtspiRef& object : descendants(root)) {
        if (isFocused(object))
            found = object; // the deepest: an item inside a focused control comes after it
    }
    return found;
}

AtspiRef AtspiClient::parent(const AtspiRef& object) const
{
    const QVariant value = property(object, AccessibleInterface, QStringLiteral("Parent"));
    AtspiRef ref;
    value.value<QDBusArgument>() >> ref;
    return ref;
}

bool AtspiClient::grabFocus(const AtspiRef& object) const
{
    const QDBusReply<bool> reply = call(object, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"));
    return reply.isValid() && reply.value();
}

bool AtspiClient::pressKeys(const QString& caption, const QStringList& keys, int delayMs)
{
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--name"),
                          QLatin1Char('^') + QRegularExpression::escape(caption) + QLatin1Char('$'),
                          QStringLiteral("windowfocus"), QStringLiteral("--sync")};
    if (!keys.isEmpty()) {
        arguments += {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                      QString::number(delayMs)};
        arguments += keys;
    }
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(10000))
        return false;
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

std::optional<int> AtspiClient::caretOffset(const AtspiRef& object) const
{
    const QString textInterface = QStringLiteral("org.a11y.atspi.Text");
    if (!interfaces(object).contains(textInterface))
        return std::nullopt;
    return property(object, textInterface, QStringLiteral("CaretOffset")).toInt();
}

bool AtspiClient::doAction(const AtspiRef& object, const QString& actionName) const
{
    const int index = static_cast<int>(actionNames(object).indexOf(actionName));
    if (index < 0)
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path.path(),
                                                          QStringLiteral("org.a11y.atspi.Action"),
                                                          QStringLiteral("DoAction"));
    message.setArguments({index});
    return m_a11y->send(message);
}

} // namespace huebix::testing
