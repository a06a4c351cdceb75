// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portalcolourpicker.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <atomic>
#include <cmath>

namespace huebix {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString ResponseSignal = QStringLiteral("Response");
constexpr uint FirstVersionWithPickColor = 2;

// Portal response codes.
constexpr uint ResponseSuccess = 0;
constexpr uint ResponseCancelled = 1;

QString nextToken()
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("huebix_pick_%1").arg(++counter);
}

// The colour in a successful answer: results["color"] holds a (ddd) structure.
std::optional<QColor> colourOf(const QVariantMap& results)
{
    const QVariant value = results.value(QStringLiteral("color"));
    if (!value.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return QColor(PortalColourPicker::channelFromPortal(red), PortalColourPicker::channelFromPortal(green),
                  PortalColourPicker::channelFromPortal(blue));
}

} // namespace

// One PickColor request: it checks the portal's version, listens for the answer on its
// request path before calling, and deletes itself once it has answered. It is a child of
// the caller's context, so it never answers a caller that is gone.
class PortalPickRequest : public QObject {
    Q_OBJECT
public:
    PortalPickRequest(QDBusConnection bus, QObject* context, PortalColourPicker::Done done)
        : QObject(context)
        , m_bus(std::move(bus))
        , m_done(std::move(done))
        , m_token(nextToken())
    {
    }

    ~PortalPickRequest() override { unsubscribe(); }

    void start()
    {
        if (!m_bus.isConnected()) {
            finish({DesktopPick::Outcome::Unavailable, {}});
            return;
        }
        // Subscribe first: a portal may send the answer before the call's own reply.
        subscribe(PortalColourPicker::requestPath(m_bus.baseService(), m_token));
        QDBusMessage get = QDBusMessage::createMethodCall(PortalService, PortalPath,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << ScreenshotInterface << QStringLiteral("version");
        watch(m_bus.asyncCall(get), &PortalPickRequest::onVersion);
    }

public slots:
    void onResponse(uint response, const QVariantMap& results)
    {
        if (response == ResponseSuccess) {
            const std::optional<QColor> colour = colourOf(results);
            finish(colour ? DesktopPick{DesktopPick::Outcome::Picked, *colour}
                          : DesktopPick{DesktopPick::Outcome::Failed, {}});
        } else if (response == ResponseCancelled) {
            finish({DesktopPick::Outcome::Cancelled, {}});
        } else {
            finish({DesktopPick::Outcome::Failed, {}});
        }
    }

private:
    using Step = void (PortalPickRequest::*)(QDBusPendingCallWatcher*);

    void watch(const QDBusPendingCall& call, Step step)
    {
        auto* watcher = new QDBusPendingCallWatcher(call, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, step](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            if (!m_finished)
                (this->*step)(w);
        });
    }

    void onVersion(QDBusPendingCallWatcher* watcher)
    {
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (reply.isError() || reply.value().variant().toUInt() < FirstVersionWithPickColor) {
            finish({DesktopPick::Outcome::Unavailable, {}});
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, ScreenshotInterface,
                                                           QStringLiteral("PickColor"));
        QVariantMap options;
        options.insert(QStringLiteral("handle_token"), m_token);
        call << QString() << options;
        watch(m_bus.asyncCall(call), &PortalPickRequest::onPickColorReply);
    }

    void onPickColorReply(QDBusPendingCallWatcher* watcher)
    {
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            finish({DesktopPick::Outcome::Unavailable, {}});
            return;
        }
        // Portals older than the handle_token convention answer on a path of their own.
        const QString path = reply.value().path();
        if (path != m_subscribedPath) {
            unsubscribe();
            subscribe(path);
        }
    }

    void subscribe(const QString& path)
    {
        if (m_bus.connect(PortalService, path, RequestInterface, ResponseSignal, this,
                          SLOT(onResponse(uint, QVariantMap))))
            m_subscribedPath = path;
    }

    void unsubscribe()
    {
        if (m_subscribedPath.isEmpty())
            return;
        m_bus.disconnect(PortalService, m_subscribedPath, RequestInterface, ResponseSignal, this,
                         SLOT(onResponse(uint, QVariantMap)));
        m_subscribedPath.clear();
    }

    // Hands the answer to the caller through the event loop, so that the caller may do
    // anything (even destroy the context) without pulling this request from under itself.
    void finish(const DesktopPick& answer)
    {
        if (m_finished)
            return;
        m_finished = true;
        unsubscribe();
        QObject* target = parent() ? parent() : QCoreApplication::instance();
        QMetaObject::invokeMethod(target, [done = std::move(m_done), answer] {
            if (done)
                done(answer);
        }, Qt::QueuedConnection);
        deleteLater();
    }

    QDBusConnection m_bus;
    PortalColourPicker::Done m_done;
    QString m_token;
    QString m_subscribedPath;
    bool m_finished = false;
};

PortalColourPicker::PortalColourPicker(QDBusConnection bus)
    : m_bus(std::move(bus))
{
}

void PortalColourPicker::pick(QObject* context, Done done)
{
    auto* request = new PortalPickRequest(m_bus, context, std::move(done));
    request->start();
}

int PortalColourPicker::channelFromPortal(double value)
{
    if (!(value > 0.0)) // also NaN
        return 0;
    if (value >= 1.0)
        return 255;
    return static_cast<int>(std::lround(value * 255.0));
}

QString PortalColourPicker::requestPath(const QString& sender, const QString& token)
{
    QString name = sender;
    if (name.startsWith(QLatin1Char(':')))
        name.remove(0, 1);
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/") + name + QLatin1Char('/') + token;
}

} // namespace huebix

#include "portalcolourpicker.moc"
