// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/formactivation.h"

#include "mainwindow/unexpectederror.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace huebix {

FormActivation::FormActivation(QWidget* mainWindow, std::function<void()> activated,
                               std::function<void()> deactivated)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_activated(std::move(activated))
    , m_deactivated(std::move(deactivated))
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            guarded([this](QWindow* window) { focusWindowChanged(window); }));
}

void FormActivation::mainWindowShown()
{
    if (m_firstActivationDone)
        return;
    m_firstActivationDone = true;
    m_lastActiveForm = m_mainWindow;
    runGuarded([this] { m_activated(); });
}

void FormActivation::enterModal(QWidget* dialog)
{
    if (m_lastActiveForm == m_mainWindow)
        m_deactivated();
    m_lastActiveForm = dialog;
}

void FormActivation::leaveModal()
{
    m_lastActiveForm = m_mainWindow;
}

void FormActivation::focusWindowChanged(QWindow* window)
{
    if (!window || m_stopped)
        return; // another program took the focus: not a move between our windows
    QWidget* form = nullptr;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (w->windowHandle() == window) {
            form = w;
            break;
        }
    }
    if (!form || !form->property("huebixForm").toBool())
        return; // message boxes, file dialogs and the help viewer are not the program's forms
    QWidget* previous = m_lastActiveForm;
    m_lastActiveForm = form;
    if (form == previous || !m_firstActivationDone)
        return;
    if (previous == m_mainWindow)
        m_deactivated();
    else if (form == m_mainWindow)
        m_activated();
}

} // namespace huebix
