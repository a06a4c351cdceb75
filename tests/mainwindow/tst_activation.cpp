// SPDX-License-Identifier: GPL-3.0-or-later
// Moving between the main window and the program's other windows: the dialogs open and
// close, and each return to the main window puts the code on its way to the clipboard again.
#include "mainwindowfixture.h"
#include "testenvironment.h"

#include "mainwindow/huebixapplication.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

namespace {
// Answers the next modal dialog from inside its own event loop.
void whenModal(std::function<void(QDialog*)> act, QStringList* seen)
{
    QTimer::singleShot(0, [act = std::move(act), seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen->append(dialog->objectName());
        act(dialog);
    });
}
} // namespace

class TestActivation : public QObject {
    Q_OBJECT
private slots:
    void dialogsOpenModallyFromTheMenus_data();
    void dialogsOpenModallyFromTheMenus();
    void customTemplateTakesEffectOnReturn();
    void returningFromAPaletteWindowCopiesAgain();
};

void TestActivation::dialogsOpenModallyFromTheMenus_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("options") << "mnuToolsOptions" << "frmOptions";
    QTest::newRow("custom-format") << "mnuToolsCustomFormat" << "frmCustomFormat";
    QTest::newRow("about") << "mnuHelpAboutHuebix" << "frmAbout";
}

void TestActivation::dialogsOpenModallyFromTheMenus()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    MainWindowFixture f;
    QVERIFY(f.active);
    f.tick(3);
    f.platform.clipboard.writes.clear();
    QStringList seen;
    whenModal([](QDialog* d) { d->reject(); }, &seen);
    f.window->findChild<QAction*>(action)->trigger();
    QCOMPARE(seen, QStringList{dialog});
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(QApplication::activeWindow() == f.window.get());
    // Back in the main window: the code goes to the clipboard again three ticks later.
    QCOMPARE(f.window->testSeam().clipboardTicks(), 0);
    f.tick(3);
    QCOMPARE(f.platform.clipboard.writes, QStringList{QStringLiteral("#FF0000")});
    f.window->close();
}

void TestActivation::customTemplateTakesEffectOnReturn()
{
    MainWindowFixture f;
    QVERIFY(f.active);
    f.find<QListWidget>("lstAutocopy")->setCurrentRow(11);
    QCOMPARE(f.clipboardLabel(), QString());
    QStringList seen;
    whenModal(
        [](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("txtFormat"))->setText(QStringLiteral("%DR%-%DG%"));
            d->findChild<QAbstractButton*>(QStringLiteral("cmdOK"))->click();
        },
        &seen);
    f.action("mnuToolsCustomFormat")->trigger();
    QCOMPARE(seen, QStringList{QStringLiteral("frmCustomFormat")});
    QCOMPARE(f.window->settings().customFormat, QStringLiteral("%DR%-%DG%"));
    QTRY_COMPARE(f.clipboardLabel(), QStringLiteral("255-0"));
    QCOMPARE(f.find<QListWidget>("lstAutocopy")->currentRow(), 11);
    f.window->close();
}

void TestActivation::returningFromAPaletteWindowCopiesAgain()
{
    MainWindowFixture f;
    QVERIFY(f.active);
    f.find<QListWidget>("lstAutocopy")->setCurrentRow(6);
    f.tick(3);
    f.platform.clipboard.writes.clear();
    f.find<QAbstractButton>("cmdFailsafe")->click();
    QWidget* failsafe = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmFailsafe") && w->isVisible())
            failsafe = w;
    QVERIFY(failsafe);
    QVERIFY(QTest::qWaitForWindowActive(failsafe));
    f.tick(5);
    QVERIFY(f.platform.clipboard.writes.isEmpty()); // leaving the main window writes nothing
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(f.find<QListWidget>("lstAutocopy")->currentRow(), 6);
    f.tick(3);
    QCOMPARE(f.platform.clipboard.writes, QStringList{QStringLiteral("255")});
    f.window->close();
}

HUEBIX_GUI_TEST_MAIN(TestActivation, huebix::HuebixApplication)
#include "tst_activation.moc"
