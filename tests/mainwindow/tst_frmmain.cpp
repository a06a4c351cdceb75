// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up state, menus and toolbar, closing and the unexpected-error path of the main window.
#include "mainwindowfixture.h"
#include "testenvironment.h"

#include "mainwindow/coloursample.h"
#include "mainwindow/huebixapplication.h"
#include "mainwindow/unexpectederror.h"
#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include <QApplication>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>
#include <QtTest>
#include <stdexcept>

using namespace huebix;
using namespace huebix::testing;

namespace {
// An object whose event handling fails, as a faulty handler anywhere would.
class FailingObject : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(e);
    }
};
} // namespace

class TestFrmMain : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void startupState();
    void startupPropertyMarksAndClipboardText();
    void menuEntries_data();
    void menuEntries();
    void toolbarButtons_data();
    void toolbarButtons();
    void toolbarSeparatorsDoNothing();
    void colourDepthMessage_data();
    void colourDepthMessage();
    void storedSettingsChooseFormatAndClosingQuestion();
    void closingAsksOnlyWhenChanged_data();
    void closingAsksOnlyWhenChanged();
    void unexpectedErrorShowsOneMessageAndClosesWithoutPrompt();
    void secondErrorWhileTheMessageIsOpenShowsNoSecondMessage();
    void exceptionEscapingAnEventReachesTheErrorPath();
};

void TestFrmMain::cleanup()
{
    UnexpectedErrorRouter::uninstall();
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        QVERIFY2(!w->isVisible(), qPrintable(QStringLiteral("left open: ") + w->objectName()));
}

void TestFrmMain::startupState()
{
    MainWindowFixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - New palette"));
    const Rgb defaults[] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}};
    for (int i = 0; i < MarkCount; ++i) {
        QCOMPARE(f.element<ColourSample>("picSample", i)->backColor(),
                 defaults[i].red + 256 * defaults[i].green + 65536 * defaults[i].blue);
        QCOMPARE(f.nameBox(i)->text(), QStringLiteral("Type a colour name"));
        QCOMPARE(f.element<ColourSample>("picSample", i)->isEnabledTo(f.find<QWidget>("picSampleContainer")), i == 0);
        QCOMPARE(f.element<QRadioButton>("optColor", i)->isChecked(), i == 0);
    }
    QCOMPARE(f.element<ColourSample>("picSample", 0)->toolTip(),
             QStringLiteral("Drag and drop from here to pick a colour anywhere on the screen"));
    QVERIFY(f.element<ColourSample>("picSample", 1)->toolTip().isEmpty());
    QVERIFY(f.find<QRadioButton>("optSetDec")->isChecked());
    QCOMPARE(f.box("txtSetRed")->text(), QStringLiteral("255"));
    QCOMPARE(f.box("txtSetGreen")->text(), QStringLiteral("0"));
    QCOMPARE(f.box("txtSetBlue")->text(), QStringLiteral("0"));
    QVERIFY(!f.action("mnuEditPasteColor")->isEnabled());
    QVERIFY(!f.action("btnPasteColor")->isEnabled());
    QCOMPARE(f.action("btnPasteColor")->toolTip(), QStringLiteral("Use the Copy button to enable"));
    QVERIFY(!f.find<QAbstractButton>("cmdSetColor")->isEnabled());
    QVERIFY(!f.window->isPaletteChanged());
    QVERIFY(f.window->paletteState().paletteFilePath.isEmpty());
    QVERIFY(f.platform.messages.calls.isEmpty());
}

void TestFrmMain::startupPropertyMarksAndClipboardText()
{
    MainWindowFixture f;
    for (int i = 0; i < MarkCount; ++i)
        QCOMPARE(f.element<QLabel>("lblColorProp", i)->text(), QStringLiteral("WFJ"));
    // The first activation selects the standard format (HTML Hex on a first run).
    QCOMPARE(f.find<QListWidget>("lstAutocopy")->count(), 12);
    QCOMPARE(f.find<QListWidget>("lstAutocopy")->currentRow(), 0);
    QCOMPARE(f.clipboardLabel(), QStringLiteral("#FF0000"));
    f.tick(3);
    QCOMPARE(f.platform.clipboard.writes, QStringList{QStringLiteral("#FF0000")});
}

void TestFrmMain::menuEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    const char* rows[][3] = {
        {"mnuFileNew", "&New Palette", "Ctrl+N"},
        {"mnuFileOpen", "&Open Palette In Huebix...", "Ctrl+O"},
        {"mnuFileOpenInNotepad", "Open Palette &In Notepad...", "Ctrl+I"},
        {"mnuFileSave", "&Save Palette", "Ctrl+S"},
        {"mnuFileSaveAs", "Save Palette &As...", "F12"},
        {"mnuFileExit", "&Exit", "Ctrl+W"},
        {"mnuEditCopyColor", "&Copy Colour From Selected Colour Mark", "F2"},
        {"mnuEditPasteColor", "&Paste Colour To Selected Colour Mark", "F3"},
        {"mnuEditFind", "&Find JavaScript Names", "F5"},
        {"mnuToolsCustomFormat", "&Custom Format...", "F8"},
        {"mnuToolsOptions", "&Options...", "F9"},
        {"mnuToolsPickFromScreen", "&Pick From Screen", "Ctrl+P"},
        {"mnuHelpHelp", "&Help", "F1"},
        {"mnuHomePage", "&Visit Huebix Home Page", ""},
        {"mnuHelpColorProperties", "&Colour Properties...", "F4"},
        {"mnuHelpAboutHuebix", "&About Huebix...", ""},
    };
    for (const auto& r : rows)
        QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]) << QString::fromLatin1(r[2]);
}

void TestFrmMain::menuEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    MainWindowFixture f(false);
    QAction* action = f.window->findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
}

void TestFrmMain::toolbarButtons_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tooltip");
    const char* rows[][2] = {
        {"btnNew", "New Palette (Ctrl+N)"},
        {"btnOpen", "Open Palette In Huebix (Ctrl+O)"},
        {"btnOpenInNotepad", "Open Palette In Notepad (Ctrl+I)"},
        {"btnSave", "Save Palette (Ctrl+S)"},
        {"tbrSeparator1", ""},
        {"btnCopyColor", "Copy Colour From Selected Colour Mark (F2)"},
        {"btnPasteColor", "Use the Copy button to enable"},
        {"btnFind", "Find JavaScript Names (F5)"},
        {"btnSeparator2", ""},
        {"btnCustomFormat", "Custom Format (F8)"},
        {"btnOptions", "Options (F9)"},
        {"btnSeparator3", ""},
        {"btnHelp", "Help (F1)"},
        {"btnColorProperties", "Colour Properties (F4)"},
        {"btnSeparator4", ""},
        {"mnuToolsPickFromScreen", "Pick From Screen (Ctrl+P)"},
    };
    int position = 0;
    for (const auto& r : rows) {
        QTest::newRow(r[0]) << position << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
        ++position;
    }
}

void TestFrmMain::toolbarButtons()
{
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(QString, tooltip);
    MainWindowFixture f(false);
    const auto actions = f.find<QToolBar>("tbrTools")->actions();
    QCOMPARE(actions.size(), 16);
    QAction* action = actions.at(position);
    QCOMPARE(action->objectName(), key);
    if (tooltip.isEmpty()) {
        QVERIFY(action->isSeparator());
    } else {
        QCOMPARE(action->toolTip(), tooltip);
        QVERIFY(!action->icon().isNull());
    }
}

void TestFrmMain::toolbarSeparatorsDoNothing()
{
    MainWindowFixture f;
    f.setColour(1, 2, 3);
    for (int index : {5, 9, 12})
        f.window->findChild<QToolBar*>(QStringLiteral("tbrTools"))->actions().at(index - 1)->trigger();
    QVERIFY(f.platform.messages.calls.isEmpty());
    QCOMPARE(f.window->scrollBarColour(), (Rgb{1, 2, 3}));
    f.window->findChild<QToolBar*>(QStringLiteral("tbrTools"))->actions().at(6 - 1)->trigger(); // Copy enables Paste
    QVERIFY(f.action("btnPasteColor")->isEnabled());
    QCOMPARE(f.action("btnPasteColor")->toolTip(), QStringLiteral("Paste Colour To Selected Colour Mark (F3)"));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestFrmMain::colourDepthMessage_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("warned");
    QTest::newRow("16-bit") << 16 << true;
    QTest::newRow("24-bit") << 24 << false;
    QTest::newRow("32-bit") << 32 << false;
}

void TestFrmMain::colourDepthMessage()
{
    QFETCH(int, depth);
    QFETCH(bool, warned);
    FakePlatform platform;
    platform.display.depth = depth;
    FrmMain window(platform.services());
    QCOMPARE(platform.messages.calls.size(), warned ? 1 : 0);
    if (warned) {
        const MessageCall& call = platform.messages.calls.first();
        QCOMPARE(call.text, QStringLiteral("The color depth of your monitor has a low value.\r\n\r\n"
                                           "Huebix will look better if you select a higher value in the Control Panel in Windows."));
        QCOMPARE(call.title, QStringLiteral("Huebix"));
        QCOMPARE(call.icon, MessageIcon::Information);
        QCOMPARE(call.buttons, MessageButtons::Ok);
    }
}

void TestFrmMain::storedSettingsChooseFormatAndClosingQuestion()
{
    RegistryStringHandler store;
    QVERIFY(store.writeString(HKEY_CURRENT_USER_HIVE, SettingsKey, QStringLiteral("FormatIndex"), QStringLiteral("6")));
    QVERIFY(store.writeString(HKEY_CURRENT_USER_HIVE, SettingsKey, QStringLiteral("PromptToSave"), QStringLiteral("0")));
    {
        MainWindowFixture f;
        QCOMPARE(f.find<QListWidget>("lstAutocopy")->currentRow(), 6);
        QCOMPARE(f.clipboardLabel(), QStringLiteral("255"));
        f.setColour(1, 1, 1);
        f.window->close(); // no question: the user asked not to be prompted
        QVERIFY(f.platform.messages.calls.isEmpty());
        QVERIFY(!f.window->isVisible());
    }
    // A bad stored value restores the defaults with one message, before the window shows.
    QVERIFY(store.writeString(HKEY_CURRENT_USER_HIVE, SettingsKey, QStringLiteral("FormatIndex"), QStringLiteral("12")));
    MainWindowFixture f(false);
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().text, UnusableSettingsMessage);
    QCOMPARE(f.platform.messages.calls.first().icon, MessageIcon::Information);
    QCOMPARE(store.readString(HKEY_CURRENT_USER_HIVE, SettingsKey, QStringLiteral("FormatIndex")), QStringLiteral("0"));
    QCOMPARE(store.readString(HKEY_CURRENT_USER_HIVE, SettingsKey, QStringLiteral("PromptToSave")), QStringLiteral("1"));
}

void TestFrmMain::closingAsksOnlyWhenChanged_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("unchanged never asks") << false << -1 << false;
    QTest::newRow("changed, cancel keeps it open") << true << int(MessageAnswer::Cancel) << true;
    QTest::newRow("changed, no closes") << true << int(MessageAnswer::No) << false;
}

void TestFrmMain::closingAsksOnlyWhenChanged()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, staysOpen);
    MainWindowFixture f;
    if (changed)
        f.setColour(10, 20, 30);
    if (answer >= 0)
        f.platform.messages.answers.enqueue(static_cast<MessageAnswer>(answer));
    f.window->close();
    QCOMPARE(f.platform.messages.calls.size(), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        QCOMPARE(f.platform.messages.calls.first().text,
                 QStringLiteral("The palette has been changed. Do you want to save it?"));
        QCOMPARE(f.platform.messages.calls.first().icon, MessageIcon::Question);
        QCOMPARE(f.platform.messages.calls.first().buttons, MessageButtons::YesNoCancel);
    }
    QCOMPARE(f.window->isVisible(), staysOpen);
    if (staysOpen) {
        QCOMPARE(f.window->scrollBarColour(), (Rgb{10, 20, 30}));
        f.platform.messages.answers.enqueue(MessageAnswer::No);
        f.window->close();
    }
}

void TestFrmMain::unexpectedErrorShowsOneMessageAndClosesWithoutPrompt()
{
    MainWindowFixture f;
    UnexpectedErrorRouter::install([&f] { f.window->handleUnexpectedError(); });
    f.setColour(1, 2, 3); // a changed palette is not asked about
    auto* other = new QWidget;
    other->setObjectName(QStringLiteral("frmWebsafe"));
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();

    runGuarded([] { throw std::runtime_error("handler failed"); });
    runGuarded([] { throw std::logic_error("second failure while closing"); });

    QCOMPARE(f.platform.messages.calls.size(), 1);
    const MessageCall& call = f.platform.messages.calls.first();
    QCOMPARE(call.text, QStringLiteral("Huebix encountered an unexpected error and must close."));
    QCOMPARE(call.title, QStringLiteral("Huebix"));
    QCOMPARE(call.icon, MessageIcon::Critical);
    QCOMPARE(call.buttons, MessageButtons::Ok);
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.platform.windows.unloaded.contains(QStringLiteral("frmWebsafe")));
    QVERIFY(f.platform.windows.unloaded.contains(QStringLiteral("frmMain")));
}

void TestFrmMain::secondErrorWhileTheMessageIsOpenShowsNoSecondMessage()
{
    MainWindowFixture f;
    UnexpectedErrorRouter::install([&f] { f.window->handleUnexpectedError(); });
    int raisedWhileOpen = 0;
    f.platform.messages.onShow = [&raisedWhileOpen](const MessageCall&) {
        // Only once: a faulty handler that shows a box for every error would recurse here.
        if (raisedWhileOpen++ == 0)
            runGuarded([] { throw std::logic_error("failure while the message is open"); });
    };

    runGuarded([] { throw std::runtime_error("handler failed"); });

    QCOMPARE(raisedWhileOpen, 1);
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().icon, MessageIcon::Critical);
    QVERIFY(!f.window->isVisible());
}

void TestFrmMain::exceptionEscapingAnEventReachesTheErrorPath()
{
    MainWindowFixture f;
    UnexpectedErrorRouter::install([&f] { f.window->handleUnexpectedError(); });
    FailingObject failing;
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().icon, MessageIcon::Critical);
    QVERIFY(!f.window->isVisible());
}

HUEBIX_GUI_TEST_MAIN(TestFrmMain, huebix::HuebixApplication)
#include "tst_frmmain.moc"
