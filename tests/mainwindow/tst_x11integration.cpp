// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real (virtual) X server: its main window maps with its caption and
// the window class the desktop entry names, and another program pastes exactly the code
// the window shows.
#include "fakeplatform.h"
#include "scrollbarpart.h"
#include "testenvironment.h"

#include "mainwindow/frmmain.h"
#include "mainwindow/huebixapplication.h"
#include "platform/qthelpviewer.h"
#include "platform/qtservices.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

namespace {

// Runs a program to its end while the event loop keeps running, so this process can
// answer the X selection requests the program makes meanwhile.
QByteArray runAndRead(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return QByteArray("<timed out>");
    }
    return process.readAllStandardOutput();
}

// Runs xdotool, which sends its pointer and key input through the XTEST extension.
QByteArray xdotool(const QStringList& arguments)
{
    return runAndRead(QStandardPaths::findExecutable(QStringLiteral("xdotool")), arguments, 10000);
}

QString number(int value)
{
    return QString::number(value);
}

// The centre of a scroll bar's thumb, in screen coordinates.
QPoint thumbCentre(QScrollBar* bar)
{
    return bar->mapToGlobal(scrollBarPartCentre(bar, QStyle::SC_ScrollBarSlider));
}

} // namespace

class TestX11Integration : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void programStartsWithItsMainWindowMapped();
    void anotherProgramPastesTheShownCode();
    void thumbPressWritesOnlyAfterAMove_data();
    void thumbPressWritesOnlyAfterAMove();
    void helpViewerTakesInputUnderModalDialog();
};

void TestX11Integration::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (the test command runs the suite under Xvfb)");
}

void TestX11Integration::programStartsWithItsMainWindowMapped()
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QSKIP("xdotool is not installed");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(HUEBIX_BINARY), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // xdotool waits (--sync) for a viewable, that is mapped, window with the caption.
    const QByteArray found = runAndRead(
        xdotool, {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QStringLiteral("^Huebix - New palette$")},
        20000);
    // The desktop matches the window to its entry (StartupWMClass) by the instance name.
    const QByteArray windowId = found.trimmed().split('\n').constFirst();
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    const QByteArray windowClass =
        xprop.isEmpty() || windowId.isEmpty()
            ? QByteArray()
            : runAndRead(xprop, {QStringLiteral("-id"), QString::fromLatin1(windowId), QStringLiteral("WM_CLASS")},
                         10000);
    // Once the window icon has arrived (just after the first frame), the libraries that only
    // Colour Details, the help viewer and pictures drawn at run time need are still not
    // loaded, nor any image format plugin.
    QByteArray icon;
    if (!xprop.isEmpty() && !windowId.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(
            (icon = runAndRead(xprop, {QStringLiteral("-id"), QString::fromLatin1(windowId),
                                       QStringLiteral("_NET_WM_ICON")}, 10000)).contains("Icon"),
            10000);
    }
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    const QByteArray mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    program.kill();
    program.waitForFinished();
    QVERIFY2(!found.trimmed().isEmpty() && found != "<timed out>", found.constData());
    QVERIFY(mapped.contains("libQt6Widgets"));
    for (const char* later : {"liblcms2", "libchm", "libQt6Svg", "imageformats/"})
        QVERIFY2(!mapped.contains(later), later);
    if (xprop.isEmpty())
        QSKIP("xprop is not installed: the window class is not checked");
    QVERIFY2(icon.contains("Icon"), icon.constData());
    QCOMPARE(windowClass.trimmed(), QByteArray("WM_CLASS(STRING) = \"huebix\", \"Huebix 2004\""));
}

void TestX11Integration::anotherProgramPastesTheShownCode()
{
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (xclip.isEmpty())
        QSKIP("xclip is not installed");
    FakePlatform fakes;
    QtClipboardService clipboard;
    const PlatformServices services{fakes.messages, clipboard, fakes.events, fakes.display,
                                    fakes.files, fakes.shell, fakes.windows, fakes.help};
    // Whatever the clipboard held before cannot pass for the window's code.
    clipboard.putText(QStringLiteral("before"));
    FrmMain window(services);
    window.show();
    window.setScrollBars(255, 204, 0);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblClipboard"))->text(), QStringLiteral("#FFCC00"));
    // The third 200 ms tick puts it on the clipboard; the event loop runs while xclip asks.
    const auto paste = [&xclip] {
        return runAndRead(xclip, {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")},
                          10000);
    };
    QTRY_COMPARE_WITH_TIMEOUT(paste(), QByteArray("#FFCC00"), 10000);
    fakes.messages.answers.enqueue(MessageAnswer::No);
    window.close();
}

void TestX11Integration::thumbPressWritesOnlyAfterAMove_data()
{
    QTest::addColumn<int>("moveBy");
    QTest::addColumn<int>("writes");
    QTest::newRow("thumb-press-without-move-writes-nothing") << 0 << 0;
    QTest::newRow("thumb-drag-writes-once-after-release") << 40 << 1;
}

// The pointer presses the thumb of hsbGreen as a user's would, through the X server.
void TestX11Integration::thumbPressWritesOnlyAfterAMove()
{
    QFETCH(int, moveBy);
    QFETCH(int, writes);
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    FakePlatform fakes;
    FrmMain window(fakes.services());
    window.move(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(800); // the start-up code has reached the clipboard
    fakes.clipboard.writes.clear();
    auto* green = window.findChild<QScrollBar*>(QStringLiteral("hsbGreen"));
    const int before = green->value();
    const QPoint at = thumbCentre(green);

    xdotool({QStringLiteral("mousemove"), number(at.x()), number(at.y()),
             QStringLiteral("mousedown"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(green->isSliderDown(), 5000);
    if (moveBy != 0)
        xdotool({QStringLiteral("mousemove"), number(at.x() + moveBy), number(at.y())});
    QTest::qWait(700); // held: nothing is written while the thumb is down
    QVERIFY(fakes.clipboard.writes.isEmpty());
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(!green->isSliderDown(), 5000);
    QCOMPARE(green->value() != before, moveBy != 0);
    QTest::qWait(1000);
    QCOMPARE(fakes.clipboard.writes.size(), writes);
    if (writes > 0)
        QCOMPARE(fakes.clipboard.writes.last(), window.findChild<QLabel*>(QStringLiteral("lblClipboard"))->text());
    fakes.messages.answers.enqueue(MessageAnswer::No);
    window.close();
}

// "help-viewer-takes-input-under-modal-dialog": Help of the Custom Format dialog brings the
// help window to the front, and the wheel scrolls it while the dialog stays open.
void TestX11Integration::helpViewerTakesInputUnderModalDialog()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    FakePlatform fakes;
    QtHelpViewerService help;
    const PlatformServices services{fakes.messages, fakes.clipboard, fakes.events, fakes.display,
                                    fakes.files, fakes.shell, fakes.windows, help};
    FrmMain window(services);
    window.move(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The help window is already open, behind the main window, when the dialog's Help is pressed.
    window.findChild<QAction*>(QStringLiteral("mnuHelpHelp"))->trigger();
    QVERIFY(help.window());
    HelpViewerWindow* viewer = help.window();
    viewer->setGeometry(60, 60, 320, 240);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    window.raise();
    QTest::qWait(200);

    bool dialogOpen = false;
    bool dialogStayedOpen = false;
    QByteArray underPointer;
    int scrolledFrom = -1;
    int scrolledTo = -1;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogOpen = dialog->isVisible();
        dialog->move(500, 400); // away from the help window
        QTest::qWait(300);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdHelp"))->click();
        QTest::qWait(500);
        dialogStayedOpen = QApplication::activeModalWidget() == dialog && dialog->isVisible();
        QTextBrowser* browser = viewer->browser();
        const QPoint centre = browser->viewport()->mapToGlobal(browser->viewport()->rect().center());
        xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
        QTest::qWait(300);
        underPointer = xdotool({QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
        scrolledFrom = browser->verticalScrollBar()->value();
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3"), QStringLiteral("5")});
        QTest::qWait(500);
        scrolledTo = browser->verticalScrollBar()->value();
        dialog->reject();
    });
    window.findChild<QAction*>(QStringLiteral("mnuToolsCustomFormat"))->trigger();

    QVERIFY(dialogOpen);
    QVERIFY(dialogStayedOpen);
    QVERIFY2(underPointer.contains("WINDOW=" + QByteArray::number(viewer->winId())), underPointer.constData());
    QVERIFY(viewer->browser()->verticalScrollBar()->maximum() > 0);
    QVERIFY2(scrolledTo > scrolledFrom, qPrintable(QStringLiteral("%1 -> %2").arg(scrolledFrom).arg(scrolledTo)));
    help.closeAll();
    fakes.messages.answers.enqueue(MessageAnswer::No);
    window.close();
}

int main(int argc, char* argv[])
{
    huebix::testing::useTemporaryConfigFolder();
    // Without a display the test program still starts, and skips.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    huebix::HuebixApplication app(argc, argv);
    TestX11Integration tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_x11integration.moc"
