// SPDX-License-Identifier: GPL-3.0-or-later
// The About box without a mouse: Tab reaches the web and mail links, and Enter or Space
// opens the focused one exactly as a click does.
#include "fakeplatform.h"
#include "help/frmabout.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

class TestAboutKeyboard : public QObject {
    Q_OBJECT
private slots:
    void tabReachesTheLinksInOrder();
    void enterOpensTheFocusedLink_data();
    void enterOpensTheFocusedLink();
    void linksAreLinksToAScreenReader();
};

void TestAboutKeyboard::tabReachesTheLinksInOrder()
{
    FakePlatform platform;
    PlatformServices services = platform.services();
    FrmAbout box(services);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* web = box.findChild<QLabel*>(QStringLiteral("lblLink"));
    auto* mail = box.findChild<QLabel*>(QStringLiteral("lblMailLink"));
    QCOMPARE(QApplication::focusWidget(), ok);

    for (QWidget* next : {static_cast<QWidget*>(web), static_cast<QWidget*>(mail), static_cast<QWidget*>(ok)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // The focused link is marked, so the eye finds where Enter goes.
    QTest::keyClick(ok, Qt::Key_Tab);
    QVERIFY(web->font().underline());
    QVERIFY(!mail->font().underline());
    QVERIFY(platform.shell.urls.isEmpty());
}

void TestAboutKeyboard::enterOpensTheFocusedLink_data()
{
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<int>("key");
    for (const char* name : {"lblLink", "lblMailLink"}) {
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)})
            QTest::addRow("%s %s", name, qPrintable(QKeySequence(key).toString()))
                << QString::fromLatin1(name) << key;
    }
}

void TestAboutKeyboard::enterOpensTheFocusedLink()
{
    QFETCH(QString, labelName);
    QFETCH(int, key);
    // What a click on the link sends...
    FakePlatform clicked;
    {
        PlatformServices services = clicked.services();
        FrmAbout box(services);
        box.show();
        QTest::mouseClick(box.findChild<QLabel*>(labelName), Qt::LeftButton);
    }
    QCOMPARE(clicked.shell.urls.size(), 1);

    // ...the key sends too, and the box stays open as after a click.
    FakePlatform typed;
    PlatformServices services = typed.services();
    FrmAbout box(services);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    auto* link = box.findChild<QLabel*>(labelName);
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, static_cast<Qt::Key>(key));
    QCOMPARE(typed.shell.urls, clicked.shell.urls);
    QVERIFY(box.isVisible());
    QVERIFY(box.result() == 0);
}

void TestAboutKeyboard::linksAreLinksToAScreenReader()
{
    FakePlatform platform;
    PlatformServices services = platform.services();
    FrmAbout box(services);
    box.show();
    auto* web = box.findChild<QLabel*>(QStringLiteral("lblLink"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(web);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), web->text());
    QVERIFY(iface->textInterface());
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), web->text());

    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(platform.shell.urls.size(), 1);
    QCOMPARE(platform.shell.urls.constFirst(), web->text());
}

QTEST_MAIN(TestAboutKeyboard)
#include "tst_aboutkeyboard.moc"
