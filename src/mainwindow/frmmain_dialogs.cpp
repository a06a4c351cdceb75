// The Tools and Help commands that open dialogs, help topics and web links.
#include "mainwindow/frmmain.h"

#include "help/helpcommands.h"
#include "help/frmabout.h"
#include <QDialog>
#include <QTimer>
#include "colourdetails/colourdetailsopener.h"
#include "help/htmlhelp.h"
#include "mainwindow/clipboardcopier.h"
#include "palettewindows/palettewindowopener.h"
#include "settings/frmcustomformat.h"
#include "settings/frmoptions.h"

namespace huebix {

void FrmMain::mnuHelpHelp_Click()
{
    ShowHelpTopic(*HelpViewer, m_services.messages, this, MainHelpTopic);
}

void FrmMain::mnuHomePage_Click()
{
    OpenHomePage(m_services.shell, m_services.messages, this);
}

void FrmMain::runModal(QDialog& dialog)
{
    // A modal dialog always leaves and returns to the main window, whether or not the
    // window system reports the focus moves (no window manager, focus-stealing rules).
    if (m_lastActiveForm == this)
        Form_Deactivate();
    m_lastActiveForm = &dialog;
    dialog.exec();
    m_lastActiveForm = this;
    activateWindow();
    // Ask once more after the dialog's window is gone: without a window manager
    // the focus is otherwise left nowhere.
    QTimer::singleShot(0, this, [this] {
        if (!m_unloaded && isVisible() && !isActiveWindow())
            activateWindow();
    });
    Form_Activate();
}

void FrmMain::mnuToolsCustomFormat_Click()
{
    FrmCustomFormat dialog(m_settings, *SettingsStore, m_services, *HelpViewer, m_copier->copiesJavaScriptNames(), this);
    runModal(dialog);
}

void FrmMain::mnuToolsOptions_Click()
{
    FrmOptions dialog(m_settings, *SettingsStore, m_services, m_copier->copiesJavaScriptNames(), this);
    runModal(dialog);
}

void FrmMain::mnuHelpAboutHuebix_Click()
{
    FrmAbout about(m_services, this);
    runModal(about);
}

void FrmMain::cmdWebsafe_Click()
{
    m_paletteWindows->openWebsafe();
}

void FrmMain::cmdFailsafe_Click()
{
    m_paletteWindows->openFailsafe();
}

void FrmMain::cmdJavaScript_Click()
{
    m_paletteWindows->openJavaScript(m_settings.SortIndex);
}

void FrmMain::mnuToolsColourDetails_Click()
{
    m_colourDetails->open();
}

} // namespace huebix
