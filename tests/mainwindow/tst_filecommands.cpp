// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu on the main window: New, Open, Open in Notepad, Save, Save As and the save question.
#include "mainwindowfixture.h"
#include "testenvironment.h"
#include "testfiles.h"

#include "mainwindow/huebixapplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace huebix;
using namespace huebix::testing;

namespace {
const QString SaveQuestion = QStringLiteral("The palette has been changed. Do you want to save it?");
} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void saveAsWritesTheFileAndSetsTheCaption();
    void saveRewritesTheSameFileWithoutADialog_data();
    void saveRewritesTheSameFileWithoutADialog();
    void openFillsTheMarksFromAFile_data();
    void openFillsTheMarksFromAFile();
    void longNamesFromAFileAreKeptWhole();
    void openRejectsForeignFiles_data();
    void openRejectsForeignFiles();
    void openOfAnUnreadableFileKeepsThePalette();
    void newAndOpenAskOnlyWhenChanged_data();
    void newAndOpenAskOnlyWhenChanged();
    void yesWithCancelledSaveAsStopsOpen();
    void failedSaveKeepsThePaletteChanged();
    void closingWithYesSaves();
    void openInNotepadHandsThePathOver();
    void typedNameWithoutExtensionGetsTxt_data();
    void typedNameWithoutExtensionGetsTxt();
    void dialogsStartInTheStandardFolder();

private:
    TestFolder m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void TestFileCommands::init()
{
    m_dir.renew();
}

void TestFileCommands::saveAsWritesTheFileAndSetsTheCaption()
{
    MainWindowFixture f;
    f.nameBox(0)->setText(QStringLiteral("Brick"));
    f.setColour(255, 204, 0);
    const QString file = path(QStringLiteral("site colours.txt"));
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileSaveAs")->trigger();
    QCOMPARE(f.platform.files.calls.size(), 1);
    QCOMPARE(f.platform.files.calls.first().kind, QStringLiteral("save"));
    QCOMPARE(f.platform.files.calls.first().title, QStringLiteral("Save Palette As"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - site colours.txt"));
    QCOMPARE(f.window->paletteState().paletteFilePath, file);
    QVERIFY(!f.window->isPaletteChanged());
    const QList<QByteArray> lines = readAll(file).split('\n');
    QCOMPARE(lines.size(), 101); // 100 lines, each ended by CR LF
    QCOMPARE(lines.at(4), QByteArray("Brick\r"));
    QCOMPARE(lines.at(5), QByteArray("255,204,0\r"));
    QCOMPARE(lines.at(18), QByteArray("HTML Hex: #FFCC00\r"));
    f.window->close();
}

void TestFileCommands::saveRewritesTheSameFileWithoutADialog_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("text-file") << QStringLiteral("a.txt");
    // The caption then reads as a new palette's; the palette is saved all the same.
    QTest::newRow("file-named-new-palette") << QStringLiteral("New palette");
}

void TestFileCommands::saveRewritesTheSameFileWithoutADialog()
{
    QFETCH(QString, fileName);
    MainWindowFixture f;
    const QString file = path(fileName);
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileSave")->trigger(); // a new palette: Save acts as Save As
    QCOMPARE(f.platform.files.calls.size(), 1);
    f.setColour(1, 2, 3);
    f.action("mnuFileSave")->trigger();
    QCOMPARE(f.platform.files.calls.size(), 1);
    QCOMPARE(readAll(file).split('\n').at(5), QByteArray("1,2,3\r"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - ") + fileName);
    f.window->close();
}

void TestFileCommands::openFillsTheMarksFromAFile_data()
{
    QTest::addColumn<int>("markBefore");
    QTest::addColumn<bool>("hexBefore");
    // Selecting the first mark shows it; when it is selected already, the fill shows it itself.
    QTest::newRow("another mark selected, hex") << 3 << true;
    QTest::newRow("first mark selected, decimal") << 0 << false;
}

void TestFileCommands::openFillsTheMarksFromAFile()
{
    QFETCH(int, markBefore);
    QFETCH(bool, hexBefore);
    MainWindowFixture f;
    const QString file = path(QStringLiteral("old.txt"));
    QByteArray bytes("This is a Huebix Palette File. Do not edit.\r\n");
    for (int m = 0; m < 6; ++m) {
        // Name on the block's second line, colour on its fifth, 14 characters of label first.
        bytes += "x\r\n[Mark " + QByteArray::number(m) + "]\r\nx\r\nx\r\n";
        bytes += "Colour value: 10, 2" + QByteArray::number(m) + ", 30)\r\n";
    }
    writeFile(file, bytes);
    f.selectMark(markBefore);
    if (hexBefore)
        f.find<QAbstractButton>("optSetHex")->click();
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileOpen")->trigger();
    QVERIFY2(f.platform.messages.calls.isEmpty(),
             qPrintable(f.platform.messages.calls.value(0).text));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - old.txt"));
    QCOMPARE(f.window->paletteState().paletteFilePath, file);
    QCOMPARE(f.nameBox(2)->text(), QStringLiteral("Mark 2"));
    QCOMPARE(f.window->paletteState().markColours[2], (Rgb{10, 22, 30}));
    QCOMPARE(f.window->paletteState().selectedMark, qint16(0));
    QVERIFY(f.find<QAbstractButton>("optSetDec")->isChecked());
    QCOMPARE(f.boxesAsDecimal(), (Rgb{10, 20, 30}));
    QVERIFY(!f.window->isPaletteChanged());
    f.window->close();
}

void TestFileCommands::longNamesFromAFileAreKeptWhole()
{
    MainWindowFixture f;
    const QString file = path(QStringLiteral("long.txt"));
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileSaveAs")->trigger();
    QByteArray bytes = readAll(file);
    const QByteArray longName("A name of thirty-two characters!");
    bytes.replace("\r\nType a colour name\r\n255,0,0\r\n", "\r\n" + longName + "\r\n255,0,0\r\n");
    writeFile(file, bytes);
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileOpen")->trigger();
    QCOMPARE(f.nameBox(0)->text(), QString::fromLatin1(longName));
    QVERIFY(!f.window->isPaletteChanged());
    // Typing stays within 21 characters once the long name is shortened.
    f.nameBox(0)->setFocus();
    f.nameBox(0)->selectAll();
    QTest::keyClicks(f.nameBox(0), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(f.nameBox(0)->text(), QStringLiteral("abcdefghijklmnopqrstu"));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestFileCommands::openRejectsForeignFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("foreign-text") << QByteArray("hello\r\nworld\r\n");
    QByteArray many("THIS FILE WAS MADE IN HUEBIX. DO NOT EDIT.\r\n");
    for (int i = 0; i < 1000; ++i)
        many += "x\r\n";
    QTest::newRow("1001-lines") << many;
}

void TestFileCommands::openRejectsForeignFiles()
{
    QFETCH(QByteArray, bytes);
    MainWindowFixture f;
    f.setColour(9, 9, 9);
    const QString file = path(QStringLiteral("foreign.txt"));
    writeFile(file, bytes);
    f.platform.messages.answers.enqueue(MessageAnswer::No); // don't save the change
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileOpen")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 2);
    QCOMPARE(f.platform.messages.calls.at(1).text,
             QStringLiteral("You tried to open the file\r\n\r\n") + file
                 + QStringLiteral("\r\n\r\nThis file has not been made in Huebix and cannot be opened in Huebix"));
    QCOMPARE(f.platform.messages.calls.at(1).icon, MessageIcon::Exclamation);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - New palette"));
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{9, 9, 9}));
    QVERIFY(f.window->isPaletteChanged());
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestFileCommands::openOfAnUnreadableFileKeepsThePalette()
{
    MainWindowFixture f;
    f.setColour(9, 9, 9);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.platform.files.answers.enqueue(path(QStringLiteral("missing.txt")));
    f.action("mnuFileOpen")->trigger();
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.platform.files.answers.enqueue(m_dir->path()); // a folder
    f.action("mnuFileOpen")->trigger();
#ifdef Q_OS_UNIX
    // A named pipe would block the read forever.
    const QString pipe = path(QStringLiteral("pipe.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.platform.files.answers.enqueue(pipe);
    f.action("mnuFileOpen")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 6);
    QVERIFY(f.platform.messages.calls.at(5).text.contains(pipe));
#endif
    QVERIFY(f.platform.messages.calls.at(1).text.contains(path(QStringLiteral("missing.txt"))));
    QVERIFY(f.platform.messages.calls.at(1).text.contains(QStringLiteral("could not be opened")));
    QCOMPARE(f.platform.messages.calls.at(1).title, QStringLiteral("Huebix"));
    QCOMPARE(f.platform.messages.calls.at(1).icon, MessageIcon::Exclamation);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{9, 9, 9}));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestFileCommands::newAndOpenAskOnlyWhenChanged_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("new-unchanged") << false << false << -1 << true;
    QTest::newRow("new-cancel") << false << true << int(MessageAnswer::Cancel) << false;
    QTest::newRow("new-no") << false << true << int(MessageAnswer::No) << true;
    QTest::newRow("open-unchanged") << true << false << -1 << true;
    QTest::newRow("open-cancel") << true << true << int(MessageAnswer::Cancel) << false;
    QTest::newRow("open-no") << true << true << int(MessageAnswer::No) << true;
}

void TestFileCommands::newAndOpenAskOnlyWhenChanged()
{
    QFETCH(bool, open);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    MainWindowFixture f;
    const QString file = path(QStringLiteral("p.txt"));
    f.setColour(7, 7, 7);
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileSaveAs")->trigger(); // a saved palette with mark 0 at 7,7,7
    if (changed)
        f.setColour(8, 8, 8);
    if (answer >= 0)
        f.platform.messages.answers.enqueue(static_cast<MessageAnswer>(answer));
    if (open)
        f.platform.files.answers.enqueue(file);
    open ? f.action("mnuFileOpen")->trigger() : f.action("mnuFileNew")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), answer >= 0 ? 1 : 0);
    if (answer >= 0)
        QCOMPARE(f.platform.messages.calls.first().text, SaveQuestion);
    const Rgb expected = !replaced ? Rgb{8, 8, 8} : open ? Rgb{7, 7, 7} : Rgb{255, 0, 0};
    QCOMPARE(f.window->paletteState().markColours[0], expected);
    if (replaced)
        QVERIFY(!f.window->isPaletteChanged());
    if (replaced && !open)
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - New palette"));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestFileCommands::yesWithCancelledSaveAsStopsOpen()
{
    MainWindowFixture f;
    f.setColour(8, 8, 8);
    f.platform.messages.answers.enqueue(MessageAnswer::Yes); // save: Save As, then cancel
    f.action("mnuFileOpen")->trigger();
    QCOMPARE(f.platform.files.calls.size(), 1);
    QCOMPARE(f.platform.files.calls.first().kind, QStringLiteral("save"));
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{8, 8, 8}));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - New palette"));
    // No, then a cancelled Open dialog: still changed.
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.action("mnuFileOpen")->trigger();
    QVERIFY(f.window->isPaletteChanged());
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestFileCommands::failedSaveKeepsThePaletteChanged()
{
    MainWindowFixture f;
    const QString file = path(QStringLiteral("keep.txt"));
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileSaveAs")->trigger();
    const QByteArray before = readAll(file);
    f.setColour(3, 3, 3);
    // A path that is a folder cannot be written: the message, and nothing changes.
    f.platform.files.answers.enqueue(m_dir->path());
    f.action("mnuFileSaveAs")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().text,
             QStringLiteral("Could not save. Check if file or folder is read-only."));
    QCOMPARE(f.platform.messages.calls.first().icon, MessageIcon::Exclamation);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - keep.txt"));
    QCOMPARE(f.window->paletteState().paletteFilePath, file);
    QVERIFY(f.window->isPaletteChanged());
    QCOMPARE(readAll(file), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep.txt")});
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestFileCommands::closingWithYesSaves()
{
    MainWindowFixture f;
    const QString file = path(QStringLiteral("close.txt"));
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileSaveAs")->trigger();
    f.setColour(4, 5, 6);
    f.platform.messages.answers.enqueue(MessageAnswer::Yes);
    f.window->close();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(readAll(file).split('\n').at(5), QByteArray("4,5,6\r"));
}

void TestFileCommands::openInNotepadHandsThePathOver()
{
    MainWindowFixture f;
    const QString file = path(QStringLiteral("with space; rm -rf x.txt"));
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileOpenInNotepad")->trigger();
    QCOMPARE(f.platform.files.calls.first().title, QStringLiteral("Open Palette In Notepad"));
    QCOMPARE(f.platform.shell.editedFiles, QStringList{file});
    QVERIFY(f.platform.messages.calls.isEmpty());
    f.platform.shell.succeed = false;
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileOpenInNotepad")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().text, QStringLiteral("Could not open file in Notepad."));
    // A cancelled dialog does nothing.
    f.action("mnuFileOpenInNotepad")->trigger();
    QCOMPARE(f.platform.shell.editedFiles.size(), 2);
    f.window->close();
}

void TestFileCommands::typedNameWithoutExtensionGetsTxt_data()
{
    QTest::addColumn<bool>("notepad");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("opened");
    for (const bool notepad : {false, true}) {
        const QString command = notepad ? QStringLiteral("notepad/") : QStringLiteral("open/");
        QTest::newRow(qPrintable(command + QStringLiteral("txt-file-of-the-name")))
            << notepad << QStringLiteral("default") << QStringList{QStringLiteral("default.txt")}
            << QStringLiteral("default.txt");
        QTest::newRow(qPrintable(command + QStringLiteral("file-of-the-very-name")))
            << notepad << QStringLiteral("default")
            << QStringList{QStringLiteral("default"), QStringLiteral("default.txt")} << QStringLiteral("default");
        QTest::newRow(qPrintable(command + QStringLiteral("name-with-extension")))
            << notepad << QStringLiteral("colours.pal") << QStringList{QStringLiteral("colours.pal.txt")}
            << QStringLiteral("colours.pal");
    }
}

void TestFileCommands::typedNameWithoutExtensionGetsTxt()
{
    QFETCH(bool, notepad);
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(QString, opened);
    MainWindowFixture f;
    for (const QString& name : existing) {
        f.platform.files.answers.enqueue(path(name));
        f.action("mnuFileSaveAs")->trigger();
    }
    QVERIFY(f.platform.messages.calls.isEmpty());
    f.platform.files.answers.enqueue(path(typed));
    if (notepad) {
        f.action("mnuFileOpenInNotepad")->trigger();
        QCOMPARE(f.platform.shell.editedFiles, QStringList{path(opened)});
        QVERIFY(f.platform.messages.calls.isEmpty());
    } else if (QFileInfo::exists(path(opened))) {
        f.action("mnuFileOpen")->trigger();
        QVERIFY(f.platform.messages.calls.isEmpty());
        QCOMPARE(f.window->paletteState().paletteFilePath, path(opened));
    } else {
        f.action("mnuFileOpen")->trigger();
        QCOMPARE(f.platform.messages.calls.size(), 1);
        QVERIFY(f.platform.messages.calls.first().text.contains(path(opened) + QStringLiteral("\r\n\r\ncould not")));
    }
    f.window->close();
}

void TestFileCommands::dialogsStartInTheStandardFolder()
{
    MainWindowFixture f;
    f.action("mnuFileOpen")->trigger();
    const QString folder = f.platform.files.calls.first().initialFolder;
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(folder, f.window->settings().standardFolder);
    f.window->close();
}

HUEBIX_GUI_TEST_MAIN(TestFileCommands, huebix::HuebixApplication)
#include "tst_filecommands.moc"
