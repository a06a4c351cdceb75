// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace huebix {

// The running program on the user's session bus, in the freedesktop way: the well-known name
// of the application id, and the org.freedesktop.Application interface on the matching path
// (org.example.huebix: /org/example/huebix). ActivateAction("pick") makes the running main
// window pick one pixel into its selected mark; it is refused while a pick runs.
class RunningInstance : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool()> pick; // starts a pick; false while one runs
        std::function<void()> activate; // brings the main window up
    };
    RunningInstance(QString applicationId, Hooks hooks, QObject* parent = nullptr);
    ~RunningInstance() override;

    // Takes the name on the session bus; false without a bus or when another copy holds it.
    bool registerOnSessionBus();

    static QString objectPath(const QString& applicationId);
    // The D-Bus error of a pick refused while another runs.
    static QString busyError(const QString& applicationId);

    const Hooks& hooks() const { return m_hooks; }
    // Answers the call being delivered with an error. D-Bus hands the call's context to the
    // object that carries the adaptor, not to the adaptor.
    void refuseCall(const QString& name, const QString& message) const { sendErrorReply(name, message); }
    const QString& applicationId() const { return m_applicationId; }

private:
    QString m_applicationId;
    Hooks m_hooks;
    bool m_registered = false;
};

// The interface itself, as the desktop calls it.
class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(RunningInstance* instance);

public slots:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

private:
    RunningInstance* m_instance;
};

// What became of asking a running copy of the program to pick.
enum class RemotePick {
    NoInstance, // no session bus, or no copy on it: pick here
    Taken,      // the running window picks
    Refused,    // it is picking already
};

// Asks the copy of the program on the session bus, if any, to pick.
RemotePick askRunningInstanceToPick(const QString& applicationId);

} // namespace huebix
