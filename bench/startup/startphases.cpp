// SPDX-License-Identifier: GPL-3.0-or-later
// Times the phases of one cold start inside one process, to show where the main window's
// start-up goes: the application object, the window icon, the toolbar pictures, the reference tables, the
// settings, the window's construction and its first paint. Each phase runs cold once;
// the window's construction then finds the pictures, tables and settings warm, so its
// figure is what remains (controls, menus, toolbar, load).
//
// With the argument "floor" the floor window with the same controls is built in place of
// the main window, to compare the two cold.
//
// usage: huebix_startphases [floor]   (on the platform in QT_QPA_PLATFORM, xcb by default)
#include "colour/referencetables.h"
#include "floor/floorwindow.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/huebixapplication.h"
#include "platform/applicationicon.h"
#include "platform/qthelpviewer.h"
#include "platform/qtservices.h"
#include "platform/toolbaricons.h"
#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    double last = 0;
    const auto phase = [&](const char* name) {
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        std::printf("%-34s %8.2f ms  (at %7.2f ms)\n", name, now - last, now);
        last = now;
    };

    const bool floor = argc > 1 && std::strcmp(argv[1], "floor") == 0;
    huebix::HuebixApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvande"));
    QCoreApplication::setApplicationName(QStringLiteral("Huebix 2004"));
    phase("application object");

    QGuiApplication::setWindowIcon(huebix::applicationIcon());
    phase("window icon (drawn at 4 sizes)");

    for (const char* key : {"New", "Open", "Notepad", "Save", "Copy", "Paste", "Find", "Custom", "Options", "Help",
                            "Properties"}) {
        const QIcon icon = huebix::toolbarIcon(QString::fromLatin1(key));
        QPixmap pixmap = icon.pixmap(16, 16);
        Q_UNUSED(pixmap);
    }
    phase("toolbar pictures (looked up, drawn)");

    huebix::initColourTables();
    phase("reference tables");

    {
        huebix::RegistryStringHandler store;
        huebix::Settings settings;
        huebix::loadSettings(settings, store, false);
    }
    phase("settings");

    huebix::QtMessageBoxService messages;
    huebix::QtClipboardService clipboard;
    huebix::QtEventLoopService events;
    huebix::QtDisplayService display;
    huebix::QtFileDialogService files;
    huebix::QtShellService shell;
    huebix::QtWindowService windows;
    huebix::QtHelpViewerService help;
    const huebix::PlatformServices services{messages, clipboard, events, display, files, shell, windows, help};
    phase("platform services");

    std::unique_ptr<QMainWindow> window;
    if (floor)
        window = makeFloorWindow();
    else
        window = std::make_unique<huebix::FrmMain>(services);
    phase(floor ? "floor window built" : "main window built and loaded");

    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        std::puts("the window was not exposed");
    QCoreApplication::processEvents();
    phase("shown, exposed and painted");
    return 0;
}
