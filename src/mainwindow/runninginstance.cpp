// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/runninginstance.h"

#include "mainwindow/unexpectederror.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace huebix {

namespace {

const QString ApplicationInterface = QStringLiteral("org.freedesktop.Application");
const QString PickAction = QStringLiteral("pick");
// Long enough for a busy window to answer, short enough that a key press that went
// unanswered does not look like a hang.
constexpr int AnswerTimeoutMs = 10000;

} // namespace

RunningInstance::RunningInstance(QString applicationId, Hooks hooks, QObject* parent)
    : QObject(parent)
    , m_applicationId(std::move(applicationId))
    , m_hooks(std::move(hooks))
{
    new ApplicationAdaptor(this);
}

RunningInstance::~RunningInstance()
{
    if (m_registered) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(objectPath(m_applicationId));
        bus.unregisterService(m_applicationId);
    }
}

QString RunningInstance::objectPath(const QString& applicationId)
{
    QString path = QLatin1Char('/') + applicationId;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

QString RunningInstance::busyError(const QString& applicationId)
{
    return applicationId + QStringLiteral(".Error.PickRunning");
}

bool RunningInstance::registerOnSessionBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(objectPath(m_applicationId), this, QDBusConnection::ExportAdaptors))
        return false;
    if (!bus.registerService(m_applicationId)) {
        // Another copy answers already: it keeps the name.
        bus.unregisterObject(objectPath(m_applicationId));
        return false;
    }
    m_registered = true;
    return true;
}

ApplicationAdaptor::ApplicationAdaptor(RunningInstance* instance)
    : QDBusAbstractAdaptor(instance)
    , m_instance(instance)
{
}

void ApplicationAdaptor::Activate(const QVariantMap&)
{
    if (m_instance->hooks().activate)
        runGuarded([&] { m_instance->hooks().activate(); });
}

void ApplicationAdaptor::Open(const QStringList&, const QVariantMap&)
{
    // Palettes given to a running copy are not opened in it: the window comes up.
    Activate({});
}

void ApplicationAdaptor::ActivateAction(const QString& actionName, const QVariantList&, const QVariantMap&)
{
    if (actionName != PickAction) {
        m_instance->refuseCall(QDBusError::errorString(QDBusError::InvalidArgs),
                               QStringLiteral("No action \"%1\".").arg(actionName));
        return;
    }
    bool started = false;
    if (m_instance->hooks().pick)
        runGuarded([&] { started = m_instance->hooks().pick(); });
    if (!started)
        m_instance->refuseCall(RunningInstance::busyError(m_instance->applicationId()),
                               QStringLiteral("Huebix is picking a colour already."));
}

RemotePick askRunningInstanceToPick(const QString& applicationId)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return RemotePick::NoInstance;
    if (!bus.interface()->isServiceRegistered(applicationId).value())
        return RemotePick::NoInstance;
    QDBusMessage call = QDBusMessage::createMethodCall(applicationId, RunningInstance::objectPath(applicationId),
                                                       ApplicationInterface, QStringLiteral("ActivateAction"));
    call << PickAction << QVariantList() << QVariantMap();
    const QDBusMessage reply = bus.call(call, QDBus::Block, AnswerTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return RemotePick::Taken;
    // A copy that left between the question and the call, or one that knows no such call,
    // leaves the pick to this program. Any other answer (busy, no answer in time) may mean
    // that the copy picks after all: never a second pick beside it.
    static const QStringList gone{QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
                                  QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
                                  QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
                                  QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                                  QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")};
    return gone.contains(reply.errorName()) ? RemotePick::NoInstance : RemotePick::Refused;
}

} // namespace huebix
