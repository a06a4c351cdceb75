// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeplatform.h"
#include "help/helpcommands.h"
#include "help/htmlhelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <stdexcept>

using namespace huebix;
using namespace huebix::testing;

namespace {

// A shell whose requests fail by throwing rather than by answering false.
class ThrowingShellService final : public ShellService {
public:
    bool openUrl(const QString& address) override
    {
        urls.append(address);
        throw std::runtime_error("no desktop");
    }
    bool openInTextEditor(const QString&) override { throw std::runtime_error("no desktop"); }
    QStringList urls;
};

// A help viewer whose requests fail by throwing rather than by answering false.
class ThrowingHelpViewerService final : public HelpViewerService {
public:
    bool displayTopic(const QString&, const QString&) override { throw std::runtime_error("no viewer"); }
    void closeAll() override {}
};

enum class Request { HomePage, WebAddress, Mail };

void runRequest(Request request, ShellService& shell, MessageBoxService& messages, const QString& target)
{
    switch (request) {
    case Request::HomePage:
        openHomePage(shell, messages, nullptr);
        break;
    case Request::WebAddress:
        openWebAddress(shell, messages, nullptr, target);
        break;
    case Request::Mail:
        startMailTo(shell, messages, nullptr, target);
        break;
    }
}

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestHelpCommands : public QObject {
    Q_OBJECT

private slots:
    void htmlHelpStoresItsTwoTexts();
    void displayTopicUrlAsksTheViewer();
    void displayTopicUrlFailsWhenTheViewerCannotBeAsked();
    void helpCloseClosesEveryHelpWindow();

    void showHelpTopicShowsTheTopicOfTheHelpFile_data();
    void showHelpTopicShowsTheTopicOfTheHelpFile();
    void showHelpTopicReportsAFailedRequest();
    void showHelpTopicReportsAViewerThatThrows();
    void helpFileIsFoundBesideTheProgram();
    void findHelpFile_data();
    void findHelpFile();

    void addressesAreFixedExampleAddresses();
    void shellRequestsSendExactlyTheirTarget();
    void openWithShellFailsWhenTheShellFails();
    void failedRequestsShowTheirMessage_data();
    void failedRequestsShowTheirMessage();
    void successfulRequestsShowNothing_data();
    void successfulRequestsShowNothing();
};

void TestHelpCommands::htmlHelpStoresItsTwoTexts()
{
    FakeHelpViewerService viewer;
    HTMLHelp help(viewer);
    QVERIFY(help.chmFile().isEmpty());
    QVERIFY(help.topicUrl().isEmpty());

    help.setChmFile(QStringLiteral("/opt/huebix/huebix.chm"));
    help.setTopicUrl(QStringLiteral("huebix10.htm"));
    QCOMPARE(help.chmFile(), QStringLiteral("/opt/huebix/huebix.chm"));
    QCOMPARE(help.topicUrl(), QStringLiteral("huebix10.htm"));

    // Each request overwrites what the previous one set.
    help.setTopicUrl(QStringLiteral("huebix1.htm"));
    QCOMPARE(help.topicUrl(), QStringLiteral("huebix1.htm"));
    QCOMPARE(help.chmFile(), QStringLiteral("/opt/huebix/huebix.chm"));
    QVERIFY(viewer.topics.isEmpty());
}

void TestHelpCommands::displayTopicUrlAsksTheViewer()
{
    FakeHelpViewerService viewer;
    HTMLHelp help(viewer);
    help.setChmFile(QStringLiteral("/a/huebix.chm"));
    help.setTopicUrl(QStringLiteral("huebix1.htm"));
    QVERIFY(help.displayTopicUrl());
    help.setTopicUrl(QStringLiteral("huebix10.htm"));
    QVERIFY(help.displayTopicUrl());

    const QList<QPair<QString, QString>> expected{{QStringLiteral("/a/huebix.chm"), QStringLiteral("huebix1.htm")},
                                                 {QStringLiteral("/a/huebix.chm"), QStringLiteral("huebix10.htm")}};
    QCOMPARE(viewer.topics, expected);
    QCOMPARE(viewer.closes, 0);
}

void TestHelpCommands::displayTopicUrlFailsWhenTheViewerCannotBeAsked()
{
    FakeHelpViewerService viewer;
    viewer.succeed = false;
    HTMLHelp help(viewer);
    help.setChmFile(QStringLiteral("/a/huebix.chm"));
    help.setTopicUrl(QStringLiteral("huebix1.htm"));
    QVERIFY(!help.displayTopicUrl());
    QCOMPARE(viewer.topics.size(), 1);
}

void TestHelpCommands::helpCloseClosesEveryHelpWindow()
{
    FakeHelpViewerService viewer;
    HTMLHelp help(viewer);
    help.closeAll();
    QCOMPARE(viewer.closes, 1);
    QVERIFY(viewer.topics.isEmpty());
}

void TestHelpCommands::showHelpTopicShowsTheTopicOfTheHelpFile_data()
{
    QTest::addColumn<QString>("topic");
    QTest::newRow("main-window") << MainHelpTopic;
    QTest::newRow("custom-format") << CustomFormatHelpTopic;
}

void TestHelpCommands::showHelpTopicShowsTheTopicOfTheHelpFile()
{
    QFETCH(QString, topic);
    FakeHelpViewerService viewer;
    FakeMessageBoxService messages;
    HTMLHelp help(viewer);

    showHelpTopic(help, messages, nullptr, topic);

    QCOMPARE(viewer.topics.size(), 1);
    QCOMPARE(viewer.topics.constFirst().first, helpFilePath());
    QCOMPARE(viewer.topics.constFirst().second, topic);
    QCOMPARE(help.chmFile(), helpFilePath());
    QCOMPARE(help.topicUrl(), topic);
    QVERIFY(messages.calls.isEmpty());
}

void TestHelpCommands::showHelpTopicReportsAFailedRequest()
{
    FakeHelpViewerService viewer;
    viewer.succeed = false;
    FakeMessageBoxService messages;
    HTMLHelp help(viewer);

    showHelpTopic(help, messages, nullptr, MainHelpTopic);

    QCOMPARE(messages.calls.size(), 1);
    const MessageCall& call = messages.calls.constFirst();
    QCOMPARE(call.text, QStringLiteral("Problem with HTML Help."));
    QCOMPARE(call.title, QStringLiteral("Huebix"));
    QCOMPARE(call.icon, MessageIcon::Exclamation);
    QCOMPARE(call.buttons, MessageButtons::Ok);
}

void TestHelpCommands::showHelpTopicReportsAViewerThatThrows()
{
    ThrowingHelpViewerService viewer;
    FakeMessageBoxService messages;
    HTMLHelp help(viewer);

    showHelpTopic(help, messages, nullptr, MainHelpTopic);

    QCOMPARE(messages.calls.size(), 1);
    QCOMPARE(messages.calls.constFirst().text, QStringLiteral("Problem with HTML Help."));
}

void TestHelpCommands::helpFileIsFoundBesideTheProgram()
{
    // The build puts huebix.chm in the folder of the programs, this test included.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("huebix.chm"));
    QVERIFY2(QFile::exists(beside), qPrintable(beside));
    QCOMPARE(helpFilePath(), beside);
}

void TestHelpCommands::findHelpFile_data()
{
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("inFirstDataFolder");
    QTest::addColumn<bool>("inSecondDataFolder");
    QTest::addColumn<QString>("expectedFolder");

    QTest::newRow("beside-program-wins") << true << true << true << "program";
    QTest::newRow("only-installed") << false << false << true << "data2";
    QTest::newRow("first-installed-wins") << false << true << true << "data1";
    QTest::newRow("nowhere-gives-beside-program") << false << false << false << "program";
}

void TestHelpCommands::findHelpFile()
{
    QFETCH(bool, besideProgram);
    QFETCH(bool, inFirstDataFolder);
    QFETCH(bool, inSecondDataFolder);
    QFETCH(QString, expectedFolder);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir dir(root.path());
    for (const char* name : {"program", "data1", "data2"})
        QVERIFY(dir.mkdir(QLatin1String(name)));
    if (besideProgram)
        touch(dir.filePath(QStringLiteral("program/huebix.chm")));
    if (inFirstDataFolder)
        touch(dir.filePath(QStringLiteral("data1/huebix.chm")));
    if (inSecondDataFolder)
        touch(dir.filePath(QStringLiteral("data2/huebix.chm")));

    const QString found = huebix::findHelpFile(dir.filePath(QStringLiteral("program")),
                                       {dir.filePath(QStringLiteral("data1")), dir.filePath(QStringLiteral("data2"))});
    QCOMPARE(found, dir.filePath(expectedFolder + QStringLiteral("/huebix.chm")));
}

void TestHelpCommands::addressesAreFixedExampleAddresses()
{
    const QUrl home(homePageAddress(), QUrl::StrictMode);
    QVERIFY(home.isValid());
    QCOMPARE(home.scheme(), QStringLiteral("https"));
    QVERIFY(home.host().endsWith(QStringLiteral("example.org")));

    const QUrl mail(QStringLiteral("mailto:") + feedbackMailAddress(), QUrl::StrictMode);
    QVERIFY(mail.isValid());
    QVERIFY(feedbackMailAddress().endsWith(QStringLiteral("example.org")));
    QVERIFY(feedbackMailAddress().contains(QLatin1Char('@')));
}

void TestHelpCommands::shellRequestsSendExactlyTheirTarget()
{
    FakeShellService shell;
    FakeMessageBoxService messages;
    QVERIFY(openWithShell(shell, QStringLiteral("https://huebix.example.org/colours?x=1&y=2")));
    QVERIFY(sendMailWithShell(shell, QStringLiteral("someone@example.org")));
    openHomePage(shell, messages, nullptr);

    const QStringList expected{QStringLiteral("https://huebix.example.org/colours?x=1&y=2"),
                               QStringLiteral("mailto:someone@example.org"), homePageAddress()};
    QCOMPARE(shell.urls, expected);
    QVERIFY(messages.calls.isEmpty());
}

void TestHelpCommands::openWithShellFailsWhenTheShellFails()
{
    FakeShellService shell;
    shell.succeed = false;
    QVERIFY(!openWithShell(shell, homePageAddress()));
    QVERIFY(!sendMailWithShell(shell, feedbackMailAddress()));
    QCOMPARE(shell.urls.size(), 2);
}

void TestHelpCommands::failedRequestsShowTheirMessage_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("message");

    const QString mailTarget = QStringLiteral("mailto:") + feedbackMailAddress();
    QTest::newRow("home-page-refused") << Request::HomePage << false << homePageAddress() << "Problem with browser.";
    QTest::newRow("home-page-throws") << Request::HomePage << true << homePageAddress() << "Problem with browser.";
    QTest::newRow("web-address-refused") << Request::WebAddress << false << homePageAddress()
                                         << "Problem with browser.";
    QTest::newRow("mail-refused") << Request::Mail << false << mailTarget << "Problem with mail client.";
    QTest::newRow("mail-throws") << Request::Mail << true << mailTarget << "Problem with mail client.";
}

void TestHelpCommands::failedRequestsShowTheirMessage()
{
    QFETCH(Request, request);
    QFETCH(bool, throws);
    QFETCH(QString, sent);
    QFETCH(QString, message);

    FakeMessageBoxService messages;
    FakeShellService refusing;
    refusing.succeed = false;
    ThrowingShellService throwing;
    ShellService& shell = throws ? static_cast<ShellService&>(throwing) : refusing;
    const QString target = request == Request::Mail ? feedbackMailAddress() : homePageAddress();

    runRequest(request, shell, messages, target);

    QCOMPARE(throws ? throwing.urls : refusing.urls, QStringList{sent});
    QCOMPARE(messages.calls.size(), 1);
    const MessageCall& call = messages.calls.constFirst();
    QCOMPARE(call.text, message);
    QCOMPARE(call.title, QStringLiteral("Huebix"));
    QCOMPARE(call.icon, MessageIcon::Exclamation);
    QCOMPARE(call.buttons, MessageButtons::Ok);
}

void TestHelpCommands::successfulRequestsShowNothing_data()
{
    QTest::addColumn<Request>("request");
    QTest::newRow("home-page") << Request::HomePage;
    QTest::newRow("web-address") << Request::WebAddress;
    QTest::newRow("mail") << Request::Mail;
}

void TestHelpCommands::successfulRequestsShowNothing()
{
    QFETCH(Request, request);
    FakeMessageBoxService messages;
    FakeShellService shell;
    runRequest(request, shell, messages, QStringLiteral("x@example.org"));
    QCOMPARE(shell.urls.size(), 1);
    QVERIFY(messages.calls.isEmpty());
}

QTEST_GUILESS_MAIN(TestHelpCommands)
#include "tst_helpcommands.moc"
