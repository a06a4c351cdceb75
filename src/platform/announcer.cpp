// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace huebix {

namespace {

// The messages of items without a widget of their own (a palette square), by interface.
QHash<QAccessible::Id, QString>& itemMessages()
{
    static QHash<QAccessible::Id, QString> messages;
    return messages;
}

// The object a screen reader has as its focus: the focus widget, or the item inside it
// that has the focus (a palette square, a row of a list).
QAccessibleInterface* spokenTo(QWidget* widget)
{
    QAccessibleInterface* target = QAccessible::queryAccessibleInterface(widget);
    for (int depth = 0; target && depth < 4; ++depth) {
        QAccessibleInterface* child = target->focusChild();
        if (!child || child == target || !child->isValid())
            break;
        target = child;
    }
    return target;
}

void sendDescriptionChanged(QAccessibleInterface* target)
{
    QAccessibleEvent event(target, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace

Announcer::Announcer(QObject* parent)
    : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseMs);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        const auto message = std::exchange(m_waiting, nullptr);
        if (message)
            speak(message());
    });
    connect(qApp, &QApplication::focusChanged, this, &Announcer::focusChanged);
}

Announcer::~Announcer()
{
    restoreDescriptions();
}

void Announcer::announce(const QString& message)
{
    announce([message] { return message; });
}

void Announcer::announce(std::function<QString()> message)
{
    m_waiting = std::move(message);
    m_pause.start();
}

void Announcer::announceNow(const QString& message)
{
    cancel();
    speak(message);
}

void Announcer::cancel()
{
    m_pause.stop();
    m_waiting = nullptr;
}

QString Announcer::messageFor(const QAccessibleInterface* iface)
{
    if (!iface)
        return QString();
    return itemMessages().value(QAccessible::uniqueId(const_cast<QAccessibleInterface*>(iface)));
}

void Announcer::speak(const QString& message)
{
    if (message.isEmpty() || !QAccessible::isActive())
        return;
    QWidget* widget = QApplication::focusWidget();
    if (!widget)
        return;
    QAccessibleInterface* target = spokenTo(widget);
    if (!target)
        return;
    if (target->object() == widget) {
        // Lent until the focus leaves; the widget's own description is kept once.
        const bool lent = std::any_of(m_lent.cbegin(), m_lent.cend(),
                                      [widget](const Lent& l) { return l.widget == widget; });
        if (!lent)
            m_lent.append(Lent{widget, widget->accessibleDescription()});
        // Qt tells of a new description itself; the same message again is told here.
        if (widget->accessibleDescription() == message)
            sendDescriptionChanged(target);
        else
            widget->setAccessibleDescription(message);
        return;
    }
    // An item without a widget of its own: the program's own items ask messageFor.
    itemMessages().insert(QAccessible::uniqueId(target), message);
    sendDescriptionChanged(target);
}

void Announcer::focusChanged(QWidget*, QWidget*)
{
    itemMessages().clear();
    // After the screen reader has heard of the new focus: a description changed on a
    // control it no longer follows is not read out.
    QTimer::singleShot(0, this, &Announcer::restoreDescriptions);
}

void Announcer::restoreDescriptions()
{
    QWidget* focus = QApplication::focusWidget();
    for (auto it = m_lent.begin(); it != m_lent.end();) {
        if (it->widget && it->widget == focus) {
            ++it;
            continue;
        }
        if (it->widget)
            it->widget->setAccessibleDescription(it->ownDescription);
        it = m_lent.erase(it);
    }
}

} // namespace huebix
