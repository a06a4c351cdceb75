// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/htmlhelp.h"
#include "mainwindow/commandline.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/huebixapplication.h"
#include "mainwindow/runninginstance.h"
#include "mainwindow/standalonepick.h"
#include "mainwindow/unexpectederror.h"
#include "palette/paletteexchange.h"
#include "platform/accessibility.h"
#include "platform/applicationicon.h"
#include "platform/deferredicons.h"
#include "platform/displayprobe.h"
#include "platform/qthelpviewer.h"
#include "platform/presetfiledialog.h"
#include "platform/qtservices.h"
#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include <QAction>
#include <QTimer>
#include <cstdio>

namespace {

// The command line is read before anything needs a display, so --help and --version work
// over ssh and in scripts.
huebix::StartRequest readCommandLine(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Huebix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HUEBIX_VERSION));
    return huebix::readCommandLine(core);
}

void nameTheApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvande"));
    QCoreApplication::setApplicationName(QStringLiteral("Huebix 2004"));
    QGuiApplication::setDesktopFileName(QStringLiteral(HUEBIX_APP_ID));
}

// `huebix --pick`: a running copy of the program picks, or this one does without a window.
int pickFromTheCommandLine(int argc, char* argv[], const huebix::StartRequest& request)
{
    huebix::HuebixApplication app(argc, argv);
    nameTheApplication();
    const QString id = QStringLiteral(HUEBIX_APP_ID);
    switch (huebix::askRunningInstanceToPick(id)) {
    case huebix::RemotePick::Taken: return huebix::PickTakenStatus;
    case huebix::RemotePick::Refused:
        std::fputs("huebix: Huebix is picking a colour already.\n", stderr);
        return huebix::PickCancelledStatus;
    case huebix::RemotePick::NoInstance: break;
    }
    // Without --format, the standard format of the settings.
    huebix::PickFormat format = request.format.value_or(huebix::PickFormat{});
    huebix::Settings settings;
    huebix::RegistryStringHandler store;
    huebix::loadSettings(settings, store, false);
    if (!request.format)
        format.codeFormat = settings.formatIndex;

    huebix::QtDisplayService display;
    huebix::StandalonePick pick(display, format, settings.customFormat, stdout, stderr);
    // Without a window to close, an unexpected error ends the pick as one that could not be made.
    huebix::UnexpectedErrorRouter::install([] {
        std::fputs("huebix: an unexpected error ended the pick.\n", stderr);
        QCoreApplication::exit(huebix::PickUnusableStatus);
    });
    QObject::connect(&pick, &huebix::StandalonePick::done, &app, [](int status) { QCoreApplication::exit(status); });
    // The last loupe hidden must not end the program while it serves the clipboard.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, &pick, &huebix::StandalonePick::start);
    const int status = QApplication::exec();
    huebix::UnexpectedErrorRouter::uninstall();
    return status;
}

} // namespace

// Main: loads and shows the main window. Every start opens a new main window;
// running several copies side by side is allowed.
int main(int argc, char* argv[])
{
    huebix::StartRequest request;
    // With no arguments the program starts as it always has, without reading them.
    if (argc > 1) {
        request = readCommandLine(argc, argv);
        if (request.kind == huebix::StartRequest::Kind::Error) {
            std::fputs(qPrintable(request.message), stderr);
            return request.exitStatus;
        }
        if (request.kind == huebix::StartRequest::Kind::Pick) {
            if (!huebix::displayReachable()) {
                std::fputs("huebix: there is no display to pick from (DISPLAY and WAYLAND_DISPLAY name none that "
                           "answers).\n",
                           stderr);
                return huebix::PickUnusableStatus;
            }
            return pickFromTheCommandLine(argc, argv, request);
        }
    }

    huebix::HuebixApplication app(argc, argv);
    nameTheApplication();
    huebix::setApplicationIconAfterFirstPaint();
    huebix::deferExtensionIcons();
    huebix::installAccessibility();

    huebix::QtMessageBoxService messages;
    huebix::QtClipboardService clipboard;
    huebix::QtEventLoopService events;
    huebix::QtDisplayService display;
    huebix::QtFileDialogService dialogs;
    // A palette named on the command line is what the first file dialog answers.
    huebix::PresetFileDialogService files(dialogs, request.file);
    huebix::QtShellService shell;
    huebix::QtWindowService windows;
    huebix::QtHelpViewerService help;
    const huebix::PlatformServices services{messages, clipboard, events, display, files, shell, windows, help};

    huebix::FrmMain frmMain(services);
    huebix::UnexpectedErrorRouter::install([&frmMain] { frmMain.handleUnexpectedError(); });
    frmMain.show();
    frmMain.activateWindow();
    frmMain.raise();

    if (!request.file.isEmpty()) {
        // Opened as File > Open opens it, or imported as File > Import does.
        const QString command =
            huebix::isImportablePath(request.file) ? QStringLiteral("mnuFileImport") : QStringLiteral("mnuFileOpen");
        QTimer::singleShot(0, &frmMain, [&frmMain, command] {
            if (auto* action = frmMain.findChild<QAction*>(command))
                action->trigger();
        });
    }

    // On the session bus once the window is up, so `huebix --pick` reaches this window.
    huebix::RunningInstance instance(QStringLiteral(HUEBIX_APP_ID),
                                     {[&frmMain] { return frmMain.pickFromScreen(); },
                                      [&frmMain] {
                                          frmMain.show();
                                          frmMain.raise();
                                          frmMain.activateWindow();
                                      }});
    QTimer::singleShot(0, &instance, [&instance] { instance.registerOnSessionBus(); });

    const int result = QApplication::exec();
    huebix::UnexpectedErrorRouter::uninstall();
    return result;
}
