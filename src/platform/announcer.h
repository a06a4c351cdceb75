// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QAccessibleInterface;

namespace huebix {

// Says a short message through the screen reader. Qt's accessibility bridge on Linux has no
// announcement, and its name and description changes reach a screen reader without the new
// text (Orca cannot say them). What it does carry is inserted text: so the message is
// inserted, selected, into a small read-only text that hangs below the object the keyboard
// focus is on; a screen reader says text that appears selected under its focus.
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

private:
    void speak(const QString& message);

    QTimer m_pause;
    std::function<QString()> m_waiting;
    QAccessibleInterface* m_spoken = nullptr; // the text the messages appear in
};

} // namespace huebix
