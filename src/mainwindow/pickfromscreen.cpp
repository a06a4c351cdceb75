// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/pickfromscreen.h"

#include "mainwindow/mainwindowtexts.h"
#include "mainwindow/picksession.h"
#include "mainwindow/picktexts.h"
#include "mainwindow/unexpectederror.h"
#include "platform/messageboxservice.h"
#include "platform/pipetteicon.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace huebix {

PickFromScreen::PickFromScreen(DisplayService& display, MessageBoxService& messages, QMainWindow* window,
                               QMenu* tools, QToolBar* toolbar, Hooks hooks)
    : QObject(window)
    , m_messages(messages)
    , m_window(window)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("pickFromScreen"));
    m_session = new PickSession(display, this);
    if (m_hooks.codeText)
        m_session->setCodeText(m_hooks.codeText);
    connect(m_session, &PickSession::finished, this, [this](const PickResult& result) { finished(result); });

    // One action for the menu item and the toolbar button.
    m_action = new QAction(pipetteIcon(), QStringLiteral("&Pick From Screen"), window);
    m_action->setObjectName(QStringLiteral("mnuToolsPickFromScreen"));
    m_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    m_action->setToolTip(QStringLiteral("Pick From Screen (Ctrl+P)"));
    m_action->setIconVisibleInMenu(false);
    connect(m_action, &QAction::triggered, this, guarded([this](bool) { pick(); }));
    if (tools)
        tools->addAction(m_action);
    if (toolbar) {
        toolbar->addSeparator()->setObjectName(QStringLiteral("btnSeparator4"));
        toolbar->addAction(m_action);
        if (QWidget* button = toolbar->widgetForAction(m_action))
            button->setObjectName(QStringLiteral("btnPickFromScreen"));
    } else {
        window->addAction(m_action);
    }
}

bool PickFromScreen::isPicking() const
{
    return m_session->isRunning();
}

bool PickFromScreen::pick()
{
    if (m_session->isRunning() || (m_hooks.otherPickRunning && m_hooks.otherPickRunning()))
        return false;
    m_action->setEnabled(false);
    if (!m_session->start()) {
        m_action->setEnabled(true);
        return false;
    }
    return true;
}

void PickFromScreen::finished(const PickResult& result)
{
    m_action->setEnabled(true);
    switch (result.outcome) {
    case PickResult::Outcome::Picked:
        if (m_hooks.apply)
            m_hooks.apply(result.colour);
        break;
    case PickResult::Outcome::Cancelled: break;
    case PickResult::Outcome::Failed:
        m_messages.show(m_window, result.throughDesktop ? DesktopPickFailedMessage : PickGrabFailedMessage, MessageTitle, MessageIcon::Exclamation, MessageButtons::Ok);
        break;
    case PickResult::Outcome::Unavailable:
        m_messages.show(m_window, NoDesktopPickerMessage, MessageTitle, MessageIcon::Exclamation, MessageButtons::Ok);
        break;
    }
    emit pickEnded();
}

} // namespace huebix
