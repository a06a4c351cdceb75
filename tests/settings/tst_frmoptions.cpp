// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeplatform.h"
#include "settingsfixture.h"

#include "settings/frmoptions.h"
#include "settings/settings.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace huebix;
using huebix::testing::FakePlatform;
using huebix::testing::RecordingStore;
using huebix::testing::storedValue;
using huebix::testing::TemporaryUserFolders;

class TestFrmOptions : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_folders = std::make_unique<TemporaryUserFolders>();
        m_platform = std::make_unique<FakePlatform>();
        m_settings = Settings{};
    }
    void cleanup()
    {
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        m_platform.reset();
        m_folders.reset();
    }

    void controlsFollowTheStoredSettings()
    {
        const QString folder = m_folders->home();
        m_folders->writeSettingsFile("[General]\nFormatIndex=2\nSortIndex=1\nPromptToSave=0\nStandardFolder="
                                     + QFile::encodeName(folder) + "\n");
        PlatformServices services = m_platform->services();
        RecordingStore store;
        FrmOptions dialog(m_settings, store, services, false);
        QCOMPARE(dialog.objectName(), QStringLiteral("frmOptions"));
        QVERIFY(dialog.property("huebixForm").toBool());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(dialog.size(), QSize(514, 361));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(dialog.isModal());

        dialog.show();
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstStandardFormat"));
        QVERIFY(list);
        QCOMPARE(list->count(), 12);
        QCOMPARE(list->item(0)->text(), QStringLiteral("HTML Hex"));
        QCOMPARE(list->item(11)->text(), QStringLiteral("Custom"));
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(label(dialog, "lblExample")->text(), QStringLiteral("&H0000CCFF&"));
        QVERIFY(radio(dialog, "optDotNet")->isChecked());
        QVERIFY(!radio(dialog, "optAlphabetically")->isChecked());
        QVERIFY(radio(dialog, "optNo")->isChecked());
        QVERIFY(!radio(dialog, "optYes")->isChecked());
        QCOMPARE(label(dialog, "lblSelectedStandardFolder")->text(), folder);
        QVERIFY(button(dialog, "cmdOK")->isDefault());
        QVERIFY(m_platform->messages.calls.isEmpty());
        QCOMPARE(store.writes(), QStringList());
    }

    void exampleOfEveryFormat_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("customFormat");
        QTest::addColumn<QString>("example");
        QTest::newRow("html-hex") << 0 << QString() << QStringLiteral("FFCC00");
        QTest::newRow("lower-case-html-hex") << 1 << QString() << QStringLiteral("ffcc00");
        QTest::newRow("vb-hex") << 2 << QString() << QStringLiteral("&H0000CCFF&");
        QTest::newRow("vb") << 3 << QString() << QStringLiteral("RGB(255, 204, 0)");
        QTest::newRow("cpp-hex") << 4 << QString() << QStringLiteral("0x0000ccff");
        QTest::newRow("delphi-hex") << 5 << QString() << QStringLiteral("$0000CCFF");
        QTest::newRow("access") << 6 << QString() << QStringLiteral("52479");
        QTest::newRow("dotnet-html") << 7 << QString() << QStringLiteral("ColorTranslator.FromHtml(\"#FFCC00\")");
        QTest::newRow("dotnet-ole") << 8 << QString() << QStringLiteral("ColorTranslator.FromOle(52479)");
        QTest::newRow("dotnet-win32") << 9 << QString() << QStringLiteral("ColorTranslator.FromWin32(52479)");
        QTest::newRow("java") << 10 << QString() << QStringLiteral("Color(255,204,0)");
        QTest::newRow("custom-empty") << 11 << QString() << QString();
        QTest::newRow("custom-lower-case-token") << 11 << QStringLiteral("<b>%ur%</b>=%UR%")
                                                 << QStringLiteral("<b>%ur%</b>=FF");
    }
    void exampleOfEveryFormat()
    {
        QFETCH(int, position);
        QFETCH(QString, customFormat);
        QFETCH(QString, example);
        RecordingStore store;
        QVERIFY(store.writeString(HKEY_CURRENT_USER_HIVE, SettingsKey, QStringLiteral("CustomFormat"), customFormat));
        PlatformServices services = m_platform->services();
        FrmOptions dialog(m_settings, store, services, false);
        dialog.show();
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstStandardFormat"));
        // Start elsewhere, so that every row is a real change of the selection.
        list->setCurrentRow(position == 6 ? 5 : 6);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(position)).center());
        QCOMPARE(list->currentRow(), position);
        QLabel* shown = label(dialog, "lblExample");
        QCOMPARE(shown->text(), example);
        // Shown exactly as written: no access-key ampersands, no rich text.
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QVERIFY(!shown->buddy());
    }

    void okStoresTheFourChoicesOnAFirstRun()
    {
        PlatformServices services = m_platform->services();
        RecordingStore store;
        m_settings.currentFormatIndex = 8;
        FrmOptions dialog(m_settings, store, services, true);
        dialog.show();
        dialog.findChild<QListWidget*>(QStringLiteral("lstStandardFormat"))->setCurrentRow(10);
        radio(dialog, "optDotNet")->click();
        radio(dialog, "optNo")->click();
        store.calls.clear();
        QVERIFY(!QFileInfo::exists(m_folders->settingsFile()));

        button(dialog, "cmdOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        const QStringList expected = {QStringLiteral("FormatIndex=10"), QStringLiteral("SortIndex=1"),
                                      QStringLiteral("PromptToSave=0"),
                                      QStringLiteral("StandardFolder=") + m_folders->home()};
        QCOMPARE(store.writes(), expected);
        QCOMPARE(storedValue(QStringLiteral("FormatIndex")), QStringLiteral("10"));
        QCOMPARE(storedValue(QStringLiteral("StandardFolder")), m_folders->home());
        QCOMPARE(storedValue(QStringLiteral("CustomFormat")), QString());
        QCOMPARE(int(m_settings.sortIndex), 1);
        QCOMPARE(int(m_settings.promptToSave), 0);
        QCOMPARE(m_settings.standardFolder, m_folders->home());
        // The standard format applies from the next start only.
        QCOMPARE(int(m_settings.formatIndex), 0);
        QCOMPARE(int(m_settings.currentFormatIndex), 8);
    }

    void enterIsOk()
    {
        PlatformServices services = m_platform->services();
        RecordingStore store;
        FrmOptions dialog(m_settings, store, services, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstStandardFormat"));
        list->setFocus();
        list->setCurrentRow(3);
        store.calls.clear();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(store.writes().value(0), QStringLiteral("FormatIndex=3"));
    }

    void closingWithoutOkStoresNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel-button") << QStringLiteral("cancel");
        QTest::newRow("escape") << QStringLiteral("escape");
        QTest::newRow("close-box") << QStringLiteral("close");
    }
    void closingWithoutOkStoresNothing()
    {
        QFETCH(QString, how);
        m_folders->writeSettingsFile("[General]\nFormatIndex=4\n");
        PlatformServices services = m_platform->services();
        RecordingStore store;
        FrmOptions dialog(m_settings, store, services, false);
        const Settings before = m_settings;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.findChild<QListWidget*>(QStringLiteral("lstStandardFormat"))->setCurrentRow(1);
        radio(dialog, "optDotNet")->click();
        radio(dialog, "optNo")->click();
        m_platform->files.answers.enqueue(QStringLiteral("/"));
        button(dialog, "cmdChange")->click();

        if (how == QLatin1String("cancel"))
            button(dialog, "cmdCancel")->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(store.writes(), QStringList());
        QCOMPARE(m_settings.sortIndex, before.sortIndex);
        QCOMPARE(m_settings.promptToSave, before.promptToSave);
        QCOMPARE(m_settings.standardFolder, before.standardFolder);
        QCOMPARE(m_folders->settingsFileContent(), QByteArray("[General]\nFormatIndex=4\n"));
    }

    void changeStandardFolder_data()
    {
        QTest::addColumn<QString>("answer"); // "" is a cancel
        QTest::addColumn<QString>("shown");  // "@" is the folder shown before
        QTest::newRow("cancel-keeps-the-folder") << QString() << QStringLiteral("@");
        QTest::newRow("root-keeps-its-separator") << QStringLiteral("/") << QStringLiteral("/");
        QTest::newRow("trailing-separator-removed") << QStringLiteral("/srv/work/") << QStringLiteral("/srv/work");
    }
    void changeStandardFolder()
    {
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        PlatformServices services = m_platform->services();
        RecordingStore store;
        FrmOptions dialog(m_settings, store, services, false);
        dialog.show();
        m_platform->files.answers.enqueue(answer);
        QPushButton* change = button(dialog, "cmdChange");
        QCOMPARE(change->text(), QStringLiteral("Change standard folder..."));
        change->click();
        QCOMPARE(m_platform->files.calls.size(), 1);
        QCOMPARE(m_platform->files.calls.first().kind, QStringLiteral("folder"));
        QCOMPARE(m_platform->files.calls.first().initialFolder, m_folders->home());
        QCOMPARE(label(dialog, "lblSelectedStandardFolder")->text(), shown.replace(QLatin1Char('@'), m_folders->home()));
        // Nothing is stored before OK.
        QCOMPARE(store.writes(), QStringList());
        QCOMPARE(m_settings.standardFolder, m_folders->home());
        dialog.close();
    }

    void unusableStoreIsReportedAndRestoredOnLoad()
    {
        m_folders->writeSettingsFile("[General]\nFormatIndex=12\nSortIndex=1\nPromptToSave=0\n");
        QWidget owner;
        PlatformServices services = m_platform->services();
        RecordingStore store;
        FrmOptions dialog(m_settings, store, services, false, &owner);
        QCOMPARE(m_platform->messages.calls.size(), 1);
        const auto& message = m_platform->messages.calls.first();
        QCOMPARE(message.text, QStringLiteral("Unusable settings found in Registry. Default settings restored."));
        QCOMPARE(message.title, QStringLiteral("Huebix"));
        QCOMPARE(message.icon, MessageIcon::Information);
        QCOMPARE(message.buttons, MessageButtons::Ok);
        QCOMPARE(storedValue(QStringLiteral("SortIndex")), QStringLiteral("0"));

        dialog.show();
        QCOMPARE(dialog.findChild<QListWidget*>(QStringLiteral("lstStandardFormat"))->currentRow(), 0);
        QCOMPARE(label(dialog, "lblExample")->text(), QStringLiteral("FFCC00"));
        QVERIFY(radio(dialog, "optAlphabetically")->isChecked());
        QVERIFY(radio(dialog, "optYes")->isChecked());
        dialog.close();
    }

    void tooltipsAndCaptions()
    {
        PlatformServices services = m_platform->services();
        RecordingStore store;
        FrmOptions dialog(m_settings, store, services, false);
        QCOMPARE(dialog.findChild<QListWidget*>(QStringLiteral("lstStandardFormat"))->toolTip(),
                 QStringLiteral("What format should Huebix select the next time the program starts?"));
        QCOMPARE(button(dialog, "cmdChange")->toolTip(),
                 QStringLiteral("What folder should Huebix select when you open and save files?"));
        QCOMPARE(radio(dialog, "optAlphabetically")->toolTip(),
                 QStringLiteral("Click here if the JavaScript Palette should be sorted alphabetically"));
        QCOMPARE(radio(dialog, "optDotNet")->toolTip(),
                 QStringLiteral("Click here if the JavaScript Palette should be sorted as in Visual Studio .NET"));
        QCOMPARE(radio(dialog, "optYes")->toolTip(),
                 QStringLiteral("Click here if you want Huebix to remind you to save unsaved changes on exit"));
        QCOMPARE(radio(dialog, "optNo")->toolTip(),
                 QStringLiteral("Click here if you do not want Huebix to remind you to save unsaved changes on exit"));
        QCOMPARE(label(dialog, "lblStandardFormat")->text(), QStringLiteral("Standard format:"));
        QCOMPARE(button(dialog, "cmdCancel")->text(), QStringLiteral("Cancel"));
    }

private:
    static QLabel* label(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QLabel*>(QLatin1String(name));
    }
    static QRadioButton* radio(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QRadioButton*>(QLatin1String(name));
    }
    static QPushButton* button(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QLatin1String(name));
    }

    std::unique_ptr<TemporaryUserFolders> m_folders;
    std::unique_ptr<FakePlatform> m_platform;
    Settings m_settings;
};

QTEST_MAIN(TestFrmOptions)
#include "tst_frmoptions.moc"
