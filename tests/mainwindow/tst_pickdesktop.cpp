// SPDX-License-Identifier: GPL-3.0-or-later
// Pick From Screen and `huebix --pick` on a desktop that picks for the program (Wayland): the
// desktop's answer goes where a click's would, with the same messages and exit statuses.
#include "mainwindowfixture.h"
#include "testenvironment.h"

#include "mainwindow/commandline.h"
#include "mainwindow/huebixapplication.h"
#include "mainwindow/picktexts.h"
#include "mainwindow/standalonepick.h"
#include "mainwindow/unexpectederror.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>
#include <cstdio>

using namespace huebix;
using namespace huebix::testing;

Q_DECLARE_METATYPE(DesktopPick::Outcome)

namespace {

// Everything written to a stream made for the test.
QByteArray contents(std::FILE* file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[256];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, file))
        bytes.append(buffer, qsizetype(n));
    return bytes;
}

} // namespace

class TestPickDesktop : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowTakesTheDesktopsAnswer_data();
    void windowTakesTheDesktopsAnswer();
    void commandPrintsTheDesktopsAnswer_data();
    void commandPrintsTheDesktopsAnswer();

private:
    int m_errors = 0;
};

void TestPickDesktop::init()
{
    m_errors = 0;
    UnexpectedErrorRouter::install([this] { ++m_errors; });
}

void TestPickDesktop::cleanup()
{
    UnexpectedErrorRouter::uninstall();
    QCOMPARE(m_errors, 0);
}

void TestPickDesktop::windowTakesTheDesktopsAnswer_data()
{
    QTest::addColumn<DesktopPick::Outcome>("outcome");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("message");
    QTest::newRow("picked") << DesktopPick::Outcome::Picked << true << QString();
    QTest::newRow("closed") << DesktopPick::Outcome::Cancelled << false << QString();
    QTest::newRow("failed") << DesktopPick::Outcome::Failed << false << DesktopPickFailedMessage;
    QTest::newRow("no picker") << DesktopPick::Outcome::Unavailable << false << NoDesktopPickerMessage;
}

void TestPickDesktop::windowTakesTheDesktopsAnswer()
{
    QFETCH(DesktopPick::Outcome, outcome);
    QFETCH(bool, applied);
    QFETCH(QString, message);
    MainWindowFixture f;
    f.platform.display.throughDesktop = true;
    f.platform.display.desktopAnswer = DesktopPick{outcome, QColor(0x12, 0x34, 0x56)};
    f.setColour(1, 2, 3);
    QAction* command = f.action("mnuToolsPickFromScreen");
    command->trigger();
    QVERIFY(!command->isEnabled());
    QVERIFY(!f.window->pickFromScreen());
    QTRY_VERIFY(command->isEnabled());
    QCOMPARE(f.platform.display.desktopPicks, 1);
    QCOMPARE(f.window->scrollBarColour(), applied ? (Rgb{0x12, 0x34, 0x56}) : (Rgb{1, 2, 3}));
    QCOMPARE(f.platform.messages.calls.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(f.platform.messages.calls.constFirst().text, message);
}

void TestPickDesktop::commandPrintsTheDesktopsAnswer_data()
{
    QTest::addColumn<DesktopPick::Outcome>("outcome");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("picked") << DesktopPick::Outcome::Picked << PickTakenStatus << QByteArray("rgb(18 52 86)\n");
    QTest::newRow("closed") << DesktopPick::Outcome::Cancelled << PickCancelledStatus << QByteArray();
    QTest::newRow("failed") << DesktopPick::Outcome::Failed << PickUnusableStatus << QByteArray();
    QTest::newRow("no picker") << DesktopPick::Outcome::Unavailable << PickUnusableStatus << QByteArray();
}

void TestPickDesktop::commandPrintsTheDesktopsAnswer()
{
    QFETCH(DesktopPick::Outcome, outcome);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    FakeDisplayService display;
    display.throughDesktop = true;
    display.desktopAnswer = DesktopPick{outcome, QColor(0x12, 0x34, 0x56)};
    std::FILE* output = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    QVERIFY(output && errors);
    {
        StandalonePick pick(display, *pickFormatNamed(QStringLiteral("css-rgb")), QString(), output, errors);
        QSignalSpy done(&pick, &StandalonePick::done);
        pick.start();
        // The offscreen platform's clipboard is nobody's to serve: the pick ends at once. (The
        // serving on X11 is tested with the real program.)
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.constFirst().constFirst().toInt(), status);
    }
    QCOMPARE(contents(output), out);
    QCOMPARE(contents(errors).isEmpty(), status != PickUnusableStatus);
    std::fclose(output);
    std::fclose(errors);
}

HUEBIX_GUI_TEST_MAIN(TestPickDesktop, huebix::HuebixApplication)
#include "tst_pickdesktop.moc"
