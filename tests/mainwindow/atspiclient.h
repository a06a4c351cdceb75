// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QList>
#include <QMetaType>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace huebix::testing {

// One object in the accessibility tree: the bus name of its program and its path.
struct AtspiRef {
    QString service;
    QDBusObjectPath path;
    bool isNull() const { return service.isEmpty(); }
    friend bool operator==(const AtspiRef& a, const AtspiRef& b)
    {
        return a.service == b.service && a.path == b.path;
    }
};

// One change of an object's name or description, or one insertion of text, as a screen
// reader hears it.
struct PropertyChange {
    QDBusObjectPath path;
    QString property; // "accessible-name", "accessible-description" or "text-inserted"
    QString text;     // the inserted text
};

// Collects the changes of names and descriptions in the order they were sent.
class PropertyChangeRecorder : public QObject {
    Q_OBJECT
public:
    QList<PropertyChange> changes;
    QList<QDBusObjectPath> renamed;
public slots:
    void record(const QDBusMessage& message);
};

// Runs a program the way a screen reader meets it: a private session bus, the
// accessibility bus with its registry, and the program with its accessibility bridge on;
// then reads the tree over D-Bus as Orca does.
class AtspiClient {
public:
    AtspiClient();
    ~AtspiClient();
    AtspiClient(const AtspiClient&) = delete;
    AtspiClient& operator=(const AtspiClient&) = delete;

    // The bus launcher of the accessibility bus, or empty when it is not installed.
    static QString busLauncher();

    // Starts the buses and the program; on failure returns false with the reason.
    bool start(const QString& program, const QString& applicationName, QString* error);

    AtspiRef application() const { return m_application; }
    // The program's home folder (a fresh temporary one).
    QString homePath() const { return m_home.path(); }
    // The showing top-level window with this role whose caption starts with caption,
    // waiting for it up to timeoutMs.
    AtspiRef waitForWindow(const QString& role, const QString& caption, int timeoutMs = 10000) const;
    bool waitUntilGone(const AtspiRef& window, int timeoutMs = 10000) const;

    QList<AtspiRef> children(const AtspiRef& object) const;
    // Every object under root, depth first; with showingOnly, only those on the screen
    // (a closed menu's items are not).
    QList<AtspiRef> descendants(const AtspiRef& root, bool showingOnly = true) const;
    // The first object under root with this role and name (and description, if given).
    AtspiRef find(const AtspiRef& root, const QString& role, const QString& name,
                  const std::optional<QString>& description = std::nullopt, bool showingOnly = true) const;

    QString roleName(const AtspiRef& object) const;
    QString name(const AtspiRef& object) const;
    QString description(const AtspiRef& object) const;
    QStringList interfaces(const AtspiRef& object) const;
    bool isShowing(const AtspiRef& object) const;
    bool isFocused(const AtspiRef& object) const;
    // What the text interface reads, or nothing without one.
    std::optional<QString> text(const AtspiRef& object) const;
    std::optional<double> currentValue(const AtspiRef& object) const;
    QStringList actionNames(const AtspiRef& object) const;
    // Starts an action without waiting for it: an action may open a modal window.
    bool doAction(const AtspiRef& object, const QString& actionName) const;

    // Every object renamed since the program started (name-changed events, in order).
    const QList<QDBusObjectPath>& renamedObjects() const { return m_renames.renamed; }
    // Every change of a name or a description, in order.
    const QList<PropertyChange>& propertyChanges() const { return m_renames.changes; }
    void forgetRenames()
    {
        m_renames.renamed.clear();
        m_renames.changes.clear();
    }
    // The object that has the keyboard focus under root (its focused item, if it has one).
    AtspiRef focused(const AtspiRef& root) const;
    // The object's parent.
    AtspiRef parent(const AtspiRef& object) const;
    // Gives the object the keyboard focus (the component's grab), false when it cannot.
    bool grabFocus(const AtspiRef& object) const;
    // Gives the X input focus to the program's window with this caption and types keys
    // there (xdotool's key names), delayMs apart (no keys: only the focus); false when
    // xdotool is missing or failed.
    static bool pressKeys(const QString& caption, const QStringList& keys, int delayMs = 60);
    // The caret of the text interface, or nothing without one.
    std::optional<int> caretOffset(const AtspiRef& object) const;

private:
    QDBusMessage call(const AtspiRef& object, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const;
    QVariant property(const AtspiRef& object, const QString& interface, const QString& name) const;
    QList<quint32> states(const AtspiRef& object) const;
    void stop();

    QTemporaryDir m_home;
    QProcess m_sessionBus;
    QProcess m_launcher;
    QProcess m_program;
    std::unique_ptr<QDBusConnection> m_session;
    std::unique_ptr<QDBusConnection> m_a11y;
    AtspiRef m_application;
    PropertyChangeRecorder m_renames;
};

} // namespace huebix::testing

Q_DECLARE_METATYPE(huebix::testing::AtspiRef)
