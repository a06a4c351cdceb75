// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeplatform.h"
#include "settingsfixture.h"

#include "help/helpcommands.h"
#include "help/htmlhelp.h"
#include "settings/frmcustomformat.h"
#include "settings/settings.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace huebix;
using huebix::testing::FakePlatform;
using huebix::testing::RecordingStore;
using huebix::testing::storedValue;
using huebix::testing::TemporaryUserFolders;

class TestFrmCustomFormat : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_folders = std::make_unique<TemporaryUserFolders>();
        m_platform = std::make_unique<FakePlatform>();
        m_help = std::make_unique<HTMLHelp>(m_platform->help);
        m_settings = Settings{};
        m_store.calls.clear();
    }
    void cleanup()
    {
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        m_help.reset();
        m_platform.reset();
        m_folders.reset();
    }

    void loadShowsTheTemplateWithTheCaretAtItsEnd()
    {
        m_folders->writeSettingsFile("[General]\nCustomFormat=\"RGB(%DR%, %DG%, %DB%)\"\n");
        auto dialog = makeDialog();
        QCOMPARE(dialog->objectName(), QStringLiteral("frmCustomFormat"));
        QVERIFY(dialog->property("huebixForm").toBool());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Custom Format"));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(dialog->isModal());
        QVERIFY(button(*dialog, "cmdOK")->isDefault());

        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QLineEdit* text = edit(*dialog);
        QCOMPARE(QApplication::focusWidget(), text);
        QCOMPARE(text->text(), QStringLiteral("RGB(%DR%, %DG%, %DB%)"));
        QCOMPARE(text->maxLength(), 250);
        QCOMPARE(text->cursorPosition(), 21);
        // Not the whole template selected, as focus by Tab would do.
        QVERIFY(!text->hasSelectedText());
        QVERIFY(m_platform->messages.calls.isEmpty());
        dialog->close();
    }

    void everyButtonInsertsItsToken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("UR") << QStringLiteral("cmdUR") << QStringLiteral("Insert the code for Red in Upper Case Hex");
        QTest::newRow("UG") << QStringLiteral("cmdUG") << QStringLiteral("Insert the code for Green in Upper Case Hex");
        QTest::newRow("UB") << QStringLiteral("cmdUB") << QStringLiteral("Insert the code for Blue in Upper Case Hex");
        QTest::newRow("LR") << QStringLiteral("cmdLR") << QStringLiteral("Insert the code for Red in Lower Case Hex");
        QTest::newRow("LG") << QStringLiteral("cmdLG") << QStringLiteral("Insert the code for Green in Lower Case Hex");
        QTest::newRow("LB") << QStringLiteral("cmdLB") << QStringLiteral("Insert the code for Blue in Lower Case Hex");
        QTest::newRow("DR") << QStringLiteral("cmdDR") << QStringLiteral("Insert the code for Red in Decimal");
        QTest::newRow("DG") << QStringLiteral("cmdDG") << QStringLiteral("Insert the code for Green in Decimal");
        QTest::newRow("DB") << QStringLiteral("cmdDB") << QStringLiteral("Insert the code for Blue in Decimal");
        QTest::newRow("LD") << QStringLiteral("cmdLD") << QStringLiteral("Insert the code for Long Decimal");
    }
    void everyButtonInsertsItsToken()
    {
        QFETCH(QString, name);
        QFETCH(QString, toolTip);
        auto dialog = makeDialog();
        dialog->show();
        QPushButton* tokenButton = dialog->findChild<QPushButton*>(name);
        QVERIFY(tokenButton);
        const QString caption = name.mid(3);
        QCOMPARE(tokenButton->text(), caption);
        QCOMPARE(tokenButton->toolTip(), toolTip);
        tokenButton->click();
        QCOMPARE(edit(*dialog)->text(), QLatin1Char('%') + caption + QLatin1Char('%'));
        dialog->close();
    }

    void tokensFollowEachOtherAtTheCaret()
    {
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        for (const char* name : {"cmdUR", "cmdLG", "cmdDB"})
            QTest::mouseClick(button(*dialog, name), Qt::LeftButton);
        QLineEdit* text = edit(*dialog);
        QCOMPARE(text->text(), QStringLiteral("%UR%%LG%%DB%"));
        QCOMPARE(text->cursorPosition(), 12);
        QCOMPARE(QApplication::focusWidget(), text);
        dialog->close();
    }

    void clickedTokenReplacesTheSelection()
    {
        m_folders->writeSettingsFile("[General]\nCustomFormat=abcdef\n");
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QLineEdit* text = edit(*dialog);
        text->setSelection(1, 3);
        // The click takes the focus from the text box, which clears its selection.
        QTest::mouseClick(button(*dialog, "cmdUR"), Qt::LeftButton);
        QCOMPARE(text->text(), QStringLiteral("a%UR%ef"));
        QCOMPARE(text->cursorPosition(), 5);
        QVERIFY(!text->hasSelectedText());
        dialog->close();
    }

    void tokenAtTheStartOfAFullTemplateCutsItsEnd()
    {
        const QByteArray full = QByteArray(246, 'a') + "wxyz";
        m_folders->writeSettingsFile("[General]\nCustomFormat=" + full + "\n");
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QLineEdit* text = edit(*dialog);
        QCOMPARE(text->text().size(), 250);
        text->setCursorPosition(0);
        QTest::mouseClick(button(*dialog, "cmdLD"), Qt::LeftButton);
        QCOMPARE(text->text(), QStringLiteral("%LD%") + QString(246, QLatin1Char('a')));
        QCOMPARE(text->cursorPosition(), 4);
        dialog->close();
    }

    void okStoresTheTemplateAsWritten()
    {
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QTest::keyClicks(edit(*dialog), QStringLiteral("%ur% %XY% #"));
        m_store.calls.clear();
        button(*dialog, "cmdOK")->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(m_store.writes(), QStringList{QStringLiteral("CustomFormat=%ur% %XY% #")});
        QCOMPARE(m_settings.customFormat, QStringLiteral("%ur% %XY% #"));
        QCOMPARE(storedValue(QStringLiteral("CustomFormat")), QStringLiteral("%ur% %XY% #"));
    }

    void enterIsOk()
    {
        m_folders->writeSettingsFile("[General]\nCustomFormat=old\n");
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        edit(*dialog)->clear();
        m_store.calls.clear();
        QTest::keyClick(edit(*dialog), Qt::Key_Return);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // An empty template is a template too.
        QCOMPARE(m_store.writes(), QStringList{QStringLiteral("CustomFormat=")});
        QCOMPARE(storedValue(QStringLiteral("CustomFormat")), QString());
    }

    void pastedLineBreaksAndTabsBecomeBlanks_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cr-lf") << QStringLiteral("x\r\ny%DR%") << QStringLiteral("x y%DR%");
        QTest::newRow("cr-lf-tab") << QStringLiteral("a\rb\nc\td") << QStringLiteral("a b c d");
    }
    void pastedLineBreaksAndTabsBecomeBlanks()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        edit(*dialog)->clear();
        QApplication::clipboard()->setText(pasted);
        edit(*dialog)->paste();
        QCOMPARE(edit(*dialog)->text(), shown);
        QCOMPARE(edit(*dialog)->cursorPosition(), static_cast<int>(shown.size()));
        button(*dialog, "cmdOK")->click();
        QCOMPARE(m_settings.customFormat, shown);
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
        m_folders->writeSettingsFile("[General]\nCustomFormat=old\n");
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QTest::keyClicks(edit(*dialog), QStringLiteral(" new"));
        button(*dialog, "cmdUR")->click();
        if (how == QLatin1String("cancel"))
            button(*dialog, "cmdCancel")->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(edit(*dialog), Qt::Key_Escape);
        else
            dialog->close();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(m_store.writes(), QStringList());
        QCOMPARE(m_settings.customFormat, QStringLiteral("old"));
    }

    void tabOrder()
    {
        auto dialog = makeDialog();
        QStringList order;
        QWidget* widget = edit(*dialog);
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != edit(*dialog));
        const QStringList expected = {
            QStringLiteral("txtFormat"), QStringLiteral("cmdOK"), QStringLiteral("cmdCancel"),
            QStringLiteral("cmdHelp"), QStringLiteral("cmdUR"), QStringLiteral("cmdUG"), QStringLiteral("cmdUB"),
            QStringLiteral("cmdLR"), QStringLiteral("cmdLG"), QStringLiteral("cmdLB"), QStringLiteral("cmdDR"),
            QStringLiteral("cmdDG"), QStringLiteral("cmdDB"), QStringLiteral("cmdLD")};
        QCOMPARE(order, expected);
    }

    void helpShowsTheDialogsTopic()
    {
        auto dialog = makeDialog();
        dialog->show();
        button(*dialog, "cmdHelp")->click();
        QCOMPARE(m_platform->help.topics.size(), 1);
        QCOMPARE(m_platform->help.topics.first().first, helpFilePath());
        QCOMPARE(m_platform->help.topics.first().second, QStringLiteral("huebix10.htm"));
        QVERIFY(m_platform->messages.calls.isEmpty());
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

    void helpThatCannotBeShownIsReported()
    {
        m_platform->help.succeed = false;
        auto dialog = makeDialog();
        dialog->show();
        button(*dialog, "cmdHelp")->click();
        QCOMPARE(m_platform->messages.calls.size(), 1);
        const auto& message = m_platform->messages.calls.first();
        QCOMPARE(message.text, QStringLiteral("Problem with HTML Help."));
        QCOMPARE(message.title, QStringLiteral("Huebix"));
        QCOMPARE(message.icon, MessageIcon::Exclamation);
        QCOMPARE(message.buttons, MessageButtons::Ok);
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

    void unusableStoreIsReportedAndRestoredOnLoad()
    {
        m_folders->writeSettingsFile("[General]\nCustomFormat=%UR%\nFormatIndex=1.0\n");
        auto dialog = makeDialog();
        QCOMPARE(m_platform->messages.calls.size(), 1);
        const auto& message = m_platform->messages.calls.first();
        QCOMPARE(message.text, QStringLiteral("Unusable settings found in Registry. Default settings restored."));
        QCOMPARE(message.icon, MessageIcon::Information);
        QCOMPARE(message.buttons, MessageButtons::Ok);
        QCOMPARE(edit(*dialog)->text(), QString());
        QCOMPARE(storedValue(QStringLiteral("FormatIndex")), QStringLiteral("0"));
    }

private:
    std::unique_ptr<FrmCustomFormat> makeDialog()
    {
        m_services = std::make_unique<PlatformServices>(m_platform->services());
        return std::make_unique<FrmCustomFormat>(m_settings, m_store, *m_services, *m_help, false);
    }
    static QLineEdit* edit(QWidget& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("txtFormat")); }
    static QPushButton* button(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QLatin1String(name));
    }

    std::unique_ptr<TemporaryUserFolders> m_folders;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<HTMLHelp> m_help;
    std::unique_ptr<PlatformServices> m_services;
    RecordingStore m_store;
    Settings m_settings;
};

QTEST_MAIN(TestFrmCustomFormat)
#include "tst_frmcustomformat.moc"
