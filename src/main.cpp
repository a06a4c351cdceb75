#include "help/htmlhelp.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/unexpectederror.h"
#include "platform/qthelpviewer.h"
#include "platform/qtservices.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The application icon at the sizes an X11 window carries (16, 24, 32 and 48 pixels),
// drawn from its one picture by one renderer. QIcon's own SVG engine would load its
// plugin and read the picture afresh for every size while the window is made.
QIcon applicationIcon()
{
    QSvgRenderer renderer(QStringLiteral(":/app/huebix.svg"));
    QIcon icon;
    for (const int side : {16, 24, 32, 48}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

} // namespace

// Main: loads and shows the main window. Every start opens a new main window;
// running several copies side by side is allowed.
int main(int argc, char* argv[])
{
    huebix::HuebixApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvande"));
    QCoreApplication::setApplicationName(QStringLiteral("Huebix 2004"));
    QGuiApplication::setDesktopFileName(QStringLiteral(HUEBIX_APP_ID));
    QGuiApplication::setWindowIcon(applicationIcon());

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
    huebix::UnexpectedErrorRouter::install([&frmMain] { frmMain.HandleUnexpectedError(); });
    frmMain.show();
    frmMain.activateWindow();
    frmMain.raise();
    const int result = QApplication::exec();
    huebix::UnexpectedErrorRouter::uninstall();
    return result;
}
