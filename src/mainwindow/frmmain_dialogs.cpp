// The Tools and Help commands that open dialogs, help topics and web links.
#include "mainwindow/frmmain.h"

#include "help/helpcommands.h"
#include "help/htmlhelp.h"

namespace huebix {

void FrmMain::mnuHelpHelp_Click()
{
    ShowHelpTopic(*HelpViewer, m_services.messages, this, MainHelpTopic);
}

void FrmMain::mnuHomePage_Click()
{
    OpenHomePage(m_services.shell, m_services.messages, this);
}

void FrmMain::mnuToolsCustomFormat_Click()
{
}

void FrmMain::mnuToolsOptions_Click()
{
}

void FrmMain::mnuHelpAboutHuebix_Click()
{
}

} // namespace huebix
