// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace huebix {

namespace {

// The object a screen reader has as its focus: the focus widget, or the item inside it
// that has the focus (a palette square, a row of a list).
QAccessibleInterface* focusedInterface()
{
    QWidget* widget = QApplication::focusWidget();
    if (!widget)
        return nullptr;
    QAccessibleInterface* target = QAccessible::queryAccessibleInterface(widget);
    for (int depth = 0; target && depth < 4; ++depth) {
        QAccessibleInterface* child = target->focusChild();
        if (!child || child == target || !child->isValid())
            break;
        target = child;
    }
    return target;
}

// The message as a read-only paragraph, wholly selected, below the focused object. It is no
// child its parent lists: it exists for the screen reader's ear only.
class SpokenText final : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    void show(QAccessibleInterface* below, const QString& message)
    {
        m_parent = below ? QAccessible::uniqueId(below) : 0;
        m_widget = QApplication::focusWidget();
        m_message = message;
    }
    const QString& message() const { return m_message; }
    bool isBelow(QAccessibleInterface* below) const { return m_parent == QAccessible::uniqueId(below); }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_widget ? m_widget->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_parent ? QAccessible::accessibleInterface(m_parent) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_message : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_widget)
            return QRect();
        return QRect(m_widget->mapToGlobal(QPoint(0, 0)), m_widget->size());
    }
    QAccessible::Role role() const override { return QAccessible::Paragraph; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.selectableText = true;
        s.invisible = !m_widget || !m_widget->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // The whole message is selected: a screen reader says a selected insertion under its focus.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
    }
    int selectionCount() const override { return m_message.isEmpty() ? 0 : 1; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const int count = characterCount();
        if (endOffset < 0 || endOffset > count)
            endOffset = count;
        startOffset = qBound(0, startOffset, endOffset);
        return m_message.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(m_message.size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return QString();
    }

private:
    QAccessible::Id m_parent = 0;
    QPointer<QWidget> m_widget;
    QString m_message;
};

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
}

Announcer::~Announcer()
{
    if (m_spoken)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_spoken));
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

void Announcer::speak(const QString& message)
{
    if (message.isEmpty() || !QAccessible::isActive())
        return;
    QAccessibleInterface* below = focusedInterface();
    if (!below)
        return;
    // A new text below every new focus: a screen reader keeps the parent it has seen.
    if (m_spoken && !static_cast<SpokenText*>(m_spoken)->isBelow(below)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_spoken));
        m_spoken = nullptr;
    }
    if (!m_spoken) {
        m_spoken = new SpokenText;
        QAccessible::registerAccessibleInterface(m_spoken);
    }
    // Only the insertion is told: a removal of selected text is read out as "Selection deleted".
    static_cast<SpokenText*>(m_spoken)->show(below, message);
    QAccessibleTextInsertEvent inserted(m_spoken, 0, message);
    QAccessible::updateAccessibility(&inserted);
}

} // namespace huebix
