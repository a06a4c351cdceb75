// SPDX-License-Identifier: GPL-3.0-or-later
// The Tools and Help commands that open dialogs, help topics and web links.
#include "mainwindow/frmmain.h"

#include "help/helpcommands.h"
#include "help/frmabout.h"
#include <QDialog>
#include <QTimer>
#include "colourdetails/colourdetailsopener.h"
#include "help/htmlhelp.h"
#include "mainwindow/formactivation.h"
#include "mainwindow/clipboardcopier.h"
#include "palettewindows/palettewindowopener.h"
#include "settings/frmcustomformat.h"
#include "settings/frmoptions.h"

namespace huebix {

void FrmMain::showHelp()
{
    showHelpTopic(*m_helpViewer, m_services.messages, this, MainHelpTopic);
}

void FrmMain::visitHomePage()
{
    openHomePage(m_services.shell, m_services.messages, this);
}

void FrmMain::runModal(QDialog& dialog)
{
    // A modal dialog always leaves and returns to the main window, whether or not the
    // window system reports the focus moves (no window manager, focus-stealing rules).
    m_activation->enterModal(&dialog);
    dialog.exec();
    m_activation->leaveModal();
    activateWindow();
    // Ask once more after the dialog's window is gone: without a window manager
    // the focus is otherwise left nowhere.
    QTimer::singleShot(0, this, [this] {
        if (!m_unloaded && isVisible() && !isActiveWindow())
            activateWindow();
    });
    formActivated();
}

void FrmMain::showCustomFormat()
{
    FrmCustomFormat dialog(m_settings, *m_settingsStore, m_services, *m_helpViewer, m_copier->copiesJavaScriptNames(), this);
    runModal(dialog);
}

void FrmMain::showOptions()
{
    FrmOptions dialog(m_settings, *m_settingsStore, m_services, m_copier->copiesJavaScriptNames(), this);
    runModal(dialog);
}

void FrmMain::showAbout()
{
    FrmAbout about(m_services, this);
    runModal(about);
}

void FrmMain::openWebsafePalette()
{
    m_paletteWindows->openWebsafe();
}

void FrmMain::openFailsafePalette()
{
    m_paletteWindows->openFailsafe();
}

void FrmMain::openJavaScriptPalette()
{
    m_paletteWindows->openJavaScript(m_settings.sortIndex);
}

void FrmMain::showColourDetails()
{
    m_colourDetails->open();
}

} // namespace huebix
