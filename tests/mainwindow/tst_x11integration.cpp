// The real program on a real (virtual) X server: its main window maps with its caption,
// and another program pastes exactly the code the window shows.
#include "fakeplatform.h"
#include "testenvironment.h"

#include "mainwindow/frmmain.h"
#include "mainwindow/unexpectederror.h"
#include "platform/qtservices.h"

#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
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
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    return bar->mapToGlobal(thumb.center());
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
    program.kill();
    program.waitForFinished();
    QVERIFY2(!found.trimmed().isEmpty() && found != "<timed out>", found.constData());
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
    FrmMain window(services);
    window.show();
    window.setScrollBars(255, 204, 0);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblClipboard"))->text(), QStringLiteral("#FFCC00"));
    // The third 200 ms tick puts it on the clipboard: wait past it with the event loop running.
    QTest::qWait(800);
    const QByteArray pasted =
        runAndRead(xclip, {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")}, 10000);
    QCOMPARE(pasted, QByteArray("#FFCC00"));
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
