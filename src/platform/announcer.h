// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QAccessibleInterface;
class QWidget;

namespace huebix {

// Says a short message through the screen reader. Qt's accessibility bridges have no
// announcement of their own; what a screen reader reads out of its own accord is a change of
// the focused control's description, so a message becomes, for a while, the description of
// the control that has the keyboard focus (or of its focused item). The control's own
// description comes back once the focus has left it, when the screen reader no longer
// listens to it.
class Announcer : public QObject {
    Q_OBJECT
public:
    // How long a message waits for a newer one: a run of quick changes is said once, at its end.
    static constexpr int PauseMs = 200;

    explicit Announcer(QObject* parent = nullptr);
    ~Announcer() override;

    // Says message once the messages have rested for PauseMs; a newer one replaces it.
    void announce(const QString& message);
    // The same, with the message made when it is said: it tells the state after the run.
    void announce(std::function<QString()> message);
    // Says message now, and drops a message still waiting.
    void announceNow(const QString& message);
    // Drops a message still waiting.
    void cancel();
    // True while a message waits to be said.
    bool isPending() const { return m_pause.isActive(); }

    // The message an interface of the program's own gives as its description while it is
    // the one spoken to (a null string when it is none); interfaces without a widget of
    // their own ask this.
    static QString messageFor(const QAccessibleInterface* iface);

private:
    void speak(const QString& message);
    void focusChanged(QWidget* old, QWidget* now);
    void restoreDescriptions();

    QTimer m_pause;
    std::function<QString()> m_waiting;
    // A widget spoken to and its own description, given back when the focus leaves it.
    struct Lent {
        QPointer<QWidget> widget;
        QString ownDescription;
    };
    QList<Lent> m_lent;
};

} // namespace huebix
