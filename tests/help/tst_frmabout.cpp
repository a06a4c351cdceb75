// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeplatform.h"
#include "help/frmabout.h"
#include "help/helpcommands.h"
#include "testenvironment.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

namespace {

const QStringList LabelsTopToBottom{
    QStringLiteral("lblTitle"),        QStringLiteral("lblVersion"),  QStringLiteral("lblSlogan"),
    QStringLiteral("lblCopyright"),
    QStringLiteral("lblMoreInfo"),     QStringLiteral("lblLink"),     QStringLiteral("lblFeedbackInfo"),
    QStringLiteral("lblMailLink"),     QStringLiteral("lblDisclaimer")};

QLabel* label(const QWidget& box, const QString& name)
{
    return box.findChild<QLabel*>(name);
}

QColor textColour(const QLabel* l)
{
    return l->palette().color(QPalette::WindowText);
}

} // namespace

class TestFrmAbout : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void showsItsTexts();
    void looksAsDesigned();
    void everyTextFitsTheFixedBox();
    void keysAndOkCloseTheBox_data();
    void keysAndOkCloseTheBox();
    void otherKeysLeaveTheBoxOpen();
    void linkClicksSendExactlyTheLabelText_data();
    void linkClicksSendExactlyTheLabelText();
    void linksFollowTheirLabelText();
    void onlyALeftClickOpensALink();
    void failedLinksShowTheirMessage_data();
    void failedLinksShowTheirMessage();
};

void TestFrmAbout::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFrmAbout::showsItsTexts()
{
    FakePlatform platform;
    PlatformServices services = platform.services();
    FrmAbout box(services);

    QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
    QVERIFY(box.property("huebixForm").toBool());
    QCOMPARE(box.windowTitle(), QStringLiteral("About Huebix"));
    QVERIFY(box.isModal());

    for (const QString& name : LabelsTopToBottom)
        QVERIFY2(label(box, name), qPrintable(name));
    QCOMPARE(label(box, QStringLiteral("lblTitle"))->text(), QStringLiteral("Huebix 2004"));
    QCOMPARE(label(box, QStringLiteral("lblSlogan"))->text(),
             QStringLiteral("The smart and easy colour manager for developers, designers, and other artistic people."));
    QCOMPARE(label(box, QStringLiteral("lblMoreInfo"))->text(), QStringLiteral("Learn more about Huebix on the web:"));
    QCOMPARE(label(box, QStringLiteral("lblLink"))->text(), homePageAddress());
    QCOMPARE(label(box, QStringLiteral("lblFeedbackInfo"))->text(),
             QStringLiteral("Send comments and suggestions to:"));
    QCOMPARE(label(box, QStringLiteral("lblMailLink"))->text(), feedbackMailAddress());

    // The version the build was made as, and the licence the program is under.
    QCOMPARE(label(box, QStringLiteral("lblVersion"))->text(), QStringLiteral("Version " HUEBIX_PROJECT_VERSION));
    QVERIFY(QStringLiteral(HUEBIX_PROJECT_VERSION).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))));
    QCOMPARE(label(box, QStringLiteral("lblCopyright"))->text(),
             QStringLiteral("Copyright \u00A9 2004 Orvande. Free software under the GNU General Public License, "
                            "version 3 or later"));
    // Two sentences: free and without warranties; no responsibility for the consequences of use.
    const QString disclaimer = label(box, QStringLiteral("lblDisclaimer"))->text();
    QCOMPARE(disclaimer.count(QLatin1Char('.')), 2);
    QVERIFY(disclaimer.contains(QStringLiteral("free")));
    QVERIFY(disclaimer.contains(QStringLiteral("warranties")));
    QVERIFY(disclaimer.contains(QStringLiteral("responsibility")));

    auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
}

void TestFrmAbout::looksAsDesigned()
{
    FakePlatform platform;
    PlatformServices services = platform.services();
    FrmAbout box(services);

    QCOMPARE(box.palette().color(QPalette::Window), QColor(154, 205, 50));
    QVERIFY(box.autoFillBackground());
    auto* picInfo = box.findChild<QFrame*>(QStringLiteral("picInfo"));
    QVERIFY(picInfo);
    QCOMPARE(picInfo->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(picInfo->autoFillBackground());

    const QFont title = label(box, QStringLiteral("lblTitle"))->font();
    QCOMPARE(title.family(), QStringLiteral("Arial"));
    QCOMPARE(title.pointSize(), 12);
    QVERIFY(title.bold());

    for (const QString& name : LabelsTopToBottom) {
        QLabel* l = label(box, name);
        QVERIFY2(l->alignment() & Qt::AlignHCenter, qPrintable(name));
        QCOMPARE(l->parentWidget(), picInfo);
    }
    for (const char* link : {"lblLink", "lblMailLink"}) {
        QLabel* l = label(box, QLatin1String(link));
        QCOMPARE(textColour(l), QColor(0, 0, 192));
        QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(box.minimumSize(), box.maximumSize());
}

void TestFrmAbout::everyTextFitsTheFixedBox()
{
    FakePlatform platform;
    PlatformServices services = platform.services();
    FrmAbout box(services);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    auto* picInfo = box.findChild<QFrame*>(QStringLiteral("picInfo"));
    QVERIFY(box.rect().contains(picInfo->geometry()));
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(box.rect().contains(ok->geometry()));
    QVERIFY(ok->geometry().top() >= picInfo->geometry().bottom());

    int previousBottom = -1;
    for (const QString& name : LabelsTopToBottom) {
        QLabel* l = label(box, name);
        const QRect area = l->geometry();
        QVERIFY2(picInfo->rect().contains(area), qPrintable(name));
        QVERIFY2(area.top() > previousBottom, qPrintable(name));
        previousBottom = area.bottom();
        const int needed = l->wordWrap() ? l->heightForWidth(area.width()) : l->sizeHint().height();
        QVERIFY2(needed <= area.height(), qPrintable(name + QStringLiteral(" is cut off at the bottom")));
        if (!l->wordWrap())
            QVERIFY2(l->sizeHint().width() <= area.width(), qPrintable(name + QStringLiteral(" is cut off")));
    }
}

void TestFrmAbout::keysAndOkCloseTheBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("return") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("ok-button") << 0 << int(QDialog::Accepted);
}

void TestFrmAbout::keysAndOkCloseTheBox()
{
    QFETCH(int, key);
    QFETCH(int, result);
    FakePlatform platform;
    PlatformServices services = platform.services();
    FrmAbout box(services);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);

    if (key == 0)
        QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    else
        QTest::keyClick(focused, Qt::Key(key));

    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), result);
    QVERIFY(platform.shell.urls.isEmpty());
}

void TestFrmAbout::otherKeysLeaveTheBoxOpen()
{
    FakePlatform platform;
    PlatformServices services = platform.services();
    FrmAbout box(services);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(box.isVisible());
}

void TestFrmAbout::linkClicksSendExactlyTheLabelText_data()
{
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("home-page") << "lblLink" << homePageAddress();
    QTest::newRow("mail") << "lblMailLink" << QStringLiteral("mailto:") + feedbackMailAddress();
}

void TestFrmAbout::linkClicksSendExactlyTheLabelText()
{
    QFETCH(QString, labelName);
    QFETCH(QString, expected);
    FakePlatform platform;
    PlatformServices services = platform.services();
    FrmAbout box(services);
    box.show();

    QTest::mouseClick(label(box, labelName), Qt::LeftButton);

    QCOMPARE(platform.shell.urls, QStringList{expected});
    QVERIFY(platform.messages.calls.isEmpty());
    QVERIFY(box.isVisible());
}

void TestFrmAbout::linksFollowTheirLabelText()
{
    FakePlatform platform;
    PlatformServices services = platform.services();
    FrmAbout box(services);
    box.show();
    label(box, QStringLiteral("lblLink"))->setText(QStringLiteral("https://other.example.org/page"));
    label(box, QStringLiteral("lblMailLink"))->setText(QStringLiteral("other@example.org"));

    QTest::mouseClick(label(box, QStringLiteral("lblLink")), Qt::LeftButton);
    QTest::mouseClick(label(box, QStringLiteral("lblMailLink")), Qt::LeftButton);

    const QStringList expected{QStringLiteral("https://other.example.org/page"),
                               QStringLiteral("mailto:other@example.org")};
    QCOMPARE(platform.shell.urls, expected);
}

void TestFrmAbout::onlyALeftClickOpensALink()
{
    FakePlatform platform;
    PlatformServices services = platform.services();
    FrmAbout box(services);
    box.show();
    QTest::mouseClick(label(box, QStringLiteral("lblLink")), Qt::RightButton);
    QTest::mouseClick(label(box, QStringLiteral("lblMailLink")), Qt::MiddleButton);
    QTest::mouseClick(label(box, QStringLiteral("lblMoreInfo")), Qt::LeftButton);
    QVERIFY(platform.shell.urls.isEmpty());
}

void TestFrmAbout::failedLinksShowTheirMessage_data()
{
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("message");
    QTest::newRow("home-page") << "lblLink" << "Problem with browser.";
    QTest::newRow("mail") << "lblMailLink" << "Problem with mail client.";
}

void TestFrmAbout::failedLinksShowTheirMessage()
{
    QFETCH(QString, labelName);
    QFETCH(QString, message);
    FakePlatform platform;
    platform.shell.succeed = false;
    PlatformServices services = platform.services();
    FrmAbout box(services);
    box.show();

    QTest::mouseClick(label(box, labelName), Qt::LeftButton);

    QCOMPARE(platform.messages.calls.size(), 1);
    const MessageCall& call = platform.messages.calls.constFirst();
    QCOMPARE(call.text, message);
    QCOMPARE(call.title, QStringLiteral("Huebix"));
    QCOMPARE(call.icon, MessageIcon::Exclamation);
    QCOMPARE(call.buttons, MessageButtons::Ok);
    QVERIFY(box.isVisible());
}

HUEBIX_GUI_TEST_MAIN(TestFrmAbout, QApplication)
#include "tst_frmabout.moc"
