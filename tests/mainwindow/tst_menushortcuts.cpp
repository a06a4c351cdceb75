// SPDX-License-Identifier: GPL-3.0-or-later
// The keys the menus show run their commands whichever control has the focus, with the key
// bindings of an X11 desktop (where a text box takes Ctrl+E for the end of the line).
#include "mainwindowfixture.h"

#include "help/htmlhelp.h"
#include "settings/frmcustomformat.h"
#include "settings/registrystringhandler.h"

#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <vector>

using namespace huebix;
using namespace huebix::testing;

namespace {

// The menu commands that have a key, by name; read from the menus, so a new one is checked too.
QList<QPair<QString, QKeySequence>> menuKeys(const FrmMain& window)
{
    QList<QPair<QString, QKeySequence>> keys;
    const auto menus = window.menuBar()->findChildren<QMenu*>();
    for (const QMenu* menu : menus) {
        for (const QAction* action : menu->actions()) {
            if (!action->shortcut().isEmpty())
                keys.append({action->objectName(), action->shortcut()});
        }
    }
    return keys;
}

void press(QWidget* widget, const QKeySequence& key)
{
    const QKeyCombination combination = key[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

// Closes whatever modal dialog a command opens, so the command returns.
struct ModalCloser {
    QTimer timer;
    ModalCloser()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        timer.start();
    }
};

} // namespace

class TestMenuShortcuts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the X server and its key bindings");
    }

    void keysWorkFromEveryControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("name-box") << QStringLiteral("txtName");
        QTest::newRow("value-box") << QStringLiteral("txtSetRed");
        QTest::newRow("format-list") << QStringLiteral("lstAutocopy");
        QTest::newRow("scroll-bar") << QStringLiteral("hsbGreen");
    }
    void keysWorkFromEveryControl()
    {
        QFETCH(QString, control);
        QList<QPair<QString, QKeySequence>> keys;
        {
            MainWindowFixture probe(false);
            keys = menuKeys(*probe.window);
        }
        QVERIFY(keys.size() >= 16);
        ModalCloser closer;
        for (const auto& [name, key] : keys) {
            MainWindowFixture f;
            QVERIFY(f.active);
            QWidget* target = f.window->findChild<QWidget*>(control);
            QVERIFY(target);
            target->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), target);
            QAction* action = f.action(qPrintable(name));
            // Paste Colour waits for a first copy.
            if (!action->isEnabled())
                f.action("mnuEditCopyColor")->trigger();
            QVERIFY2(action->isEnabled(), qPrintable(name));
            QSignalSpy triggered(action, &QAction::triggered);
            press(target, key);
            QVERIFY2(triggered.size() == 1,
                     qPrintable(QStringLiteral("%1 (%2) from %3").arg(name, key.toString(), control)));
        }
    }

    // The Custom Format dialog is modal: the main window's keys run nothing behind it, and
    // the template box keeps its own editing keys.
    void templateBoxKeepsTheDialogModal()
    {
        MainWindowFixture f;
        QVERIFY(f.active);
        const auto keys = menuKeys(*f.window);
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const auto& entry : keys)
            spies.push_back(std::make_unique<QSignalSpy>(f.action(qPrintable(entry.first)), &QAction::triggered));
        Settings settings;
        RegistryStringHandler store;
        HTMLHelp help(f.platform.help);
        PlatformServices services = f.platform.services();
        FrmCustomFormat dialog(settings, store, services, help, false, f.window.get());
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtFormat"));
        QVERIFY(box);
        box->setFocus();
        box->setText(QStringLiteral("ab"));
        box->setCursorPosition(0);
        for (const auto& entry : keys)
            press(box, entry.second);
        for (qsizetype i = 0; i < keys.size(); ++i)
            QVERIFY2(spies[static_cast<size_t>(i)]->isEmpty(), qPrintable(keys[i].first));
        QVERIFY(dialog.isVisible());
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(box->cursorPosition(), 2);
    }
};

QTEST_MAIN(TestMenuShortcuts)
#include "tst_menushortcuts.moc"
