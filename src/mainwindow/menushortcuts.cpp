// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/menushortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace huebix {

MenuShortcutKeeper::MenuShortcutKeeper(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // The focused control hears of a shortcut before the window's own filters do.
    qApp->installEventFilter(this);
}

bool MenuShortcutKeeper::isCommandKey(const QKeySequence& key) const
{
    const auto actions = m_window->findChildren<QAction*>();
    for (const QAction* action : actions) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            if (shortcut.matches(key) == QKeySequence::ExactMatch)
                return true;
        }
    }
    return false;
}

bool MenuShortcutKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget == m_window || widget->window() != m_window)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isCommandKey(QKeySequence(key->keyCombination())))
        return false;
    // Left unaccepted, the key goes to the command's shortcut instead of the control.
    event->ignore();
    return true;
}

} // namespace huebix
