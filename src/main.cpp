// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/htmlhelp.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/huebixapplication.h"
#include "mainwindow/unexpectederror.h"
#include "platform/accessibility.h"
#include "platform/applicationicon.h"
#include "platform/deferredicons.h"
#include "platform/qthelpviewer.h"
#include "platform/qtservices.h"

// Main: loads and shows the main window. Every start opens a new main window;
// running several copies side by side is allowed.
int main(int argc, char* argv[])
{
    huebix::HuebixApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvande"));
    QCoreApplication::setApplicationName(QStringLiteral("Huebix 2004"));
    QGuiApplication::setDesktopFileName(QStringLiteral(HUEBIX_APP_ID));
    huebix::setApplicationIconAfterFirstPaint();
    huebix::deferExtensionIcons();
    huebix::installAccessibility();

    huebix::QtMessageBoxService messages;
    huebix::QtClipboardService clipboard;
    huebix::QtEventLoopService events;
    huebix::QtDisplayService display;
    huebix::QtFileDialogService files;
    huebix::QtShellService shell;
    huebix::QtWindowService windows;
    huebix::QtHelpViewerService help;
    const huebix::PlatformServices services{messages, clipboard, events, display, files, shell, windows, help};

    huebix::FrmMain frmMain(services);
    huebix::UnexpectedErrorRouter::install([&frmMain] { frmMain.handleUnexpectedError(); });
    frmMain.show();
    frmMain.activateWindow();
    frmMain.raise();
    const int result = QApplication::exec();
    huebix::UnexpectedErrorRouter::uninstall();
    return result;
}
