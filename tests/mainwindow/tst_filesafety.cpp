// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps a palette file safe beyond a single save: every palette that opens saves so
// that it opens again, a second copy of the program does not overwrite the first one's save
// unasked, and what a killed save left beside a file goes with the next save.
#include "mainwindowfixture.h"
#include "testenvironment.h"
#include "testfiles.h"

#include "mainwindow/huebixapplication.h"
#include "palette/palettefile.h"
#include "palette/palettelines.h"
#include "palette/palettetext.h"
#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

namespace {

bool setAge(const QString& path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

// A palette file in the current layout with these names in its data lines; its blocks carry
// short names, as only the data lines are read.
QByteArray paletteWithNames(const MarkNameTable& names)
{
    PaletteState state;
    resetColourMarks(state);
    QStringList lines = paletteFileLines(state.loadedNames, state.loadedColours, QString());
    for (int m = 0; m < MarkCount; ++m)
        lines[4 + 2 * m] = names[m];
    return encodePaletteFile(lines);
}

QString shortenedMessage(const QString& path)
{
    return QStringLiteral("The file\r\n\r\n") + path
         + QStringLiteral("\r\n\r\nhas colour names longer than Huebix can save. They have been shortened to 25000 characters.");
}

QString overwriteQuestion(const QString& path)
{
    return QStringLiteral("The file\r\n") + path
         + QStringLiteral("\r\nhas been changed by another program since it was opened in Huebix. Do you want to overwrite it?");
}

} // namespace

class TestFileSafety : public QObject {
    Q_OBJECT
private slots:
    void init();
    void largestPaletteSavesAndOpensAgain_data();
    void largestPaletteSavesAndOpensAgain();
    void saveAsksBeforeOverwritingAnotherProgramsChange_data();
    void saveAsksBeforeOverwritingAnotherProgramsChange();
    void saveRemovesLeftoversOfAKilledSave_data();
    void saveRemovesLeftoversOfAKilledSave();

private:
    TestFolder m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void TestFileSafety::init()
{
    m_dir.renew();
}

void TestFileSafety::largestPaletteSavesAndOpensAgain_data()
{
    QTest::addColumn<QString>("unit");    // what the long names are made of
    QTest::addColumn<QString>("prefix");  // before the repeated unit
    QTest::addColumn<int>("longNames");   // how many of the six names are long
    // The first name fills the file up to the largest size Open accepts.
    QTest::newRow("one-name-of-a-megabyte") << QStringLiteral("n") << QString() << 1;
    // Three bytes a character in UTF-8, in all six names: the most a save can make of them.
    QTest::newRow("six-names-of-three-byte-characters") << QStringLiteral("\u8272") << QString() << 6;
    // Characters beyond U+FFFF are two units; the cut falls in the middle of one.
    QTest::newRow("characters-beyond-u-ffff") << QStringLiteral("\U0001F3A8") << QStringLiteral("x") << 2;
}

void TestFileSafety::largestPaletteSavesAndOpensAgain()
{
    QFETCH(QString, unit);
    QFETCH(QString, prefix);
    QFETCH(int, longNames);

    // The custom template that makes the longest code lines, so nothing else leaves room.
    const QString longestTemplate = QStringLiteral("%LD%").repeated(CustomFormatMaxLength / 4);
    RegistryStringHandler store;
    QVERIFY(store.writeString(HKEY_CURRENT_USER_HIVE, SettingsKey, CustomFormatValueName, longestTemplate));
    const auto restoreTemplate = qScopeGuard([&store] {
        store.writeString(HKEY_CURRENT_USER_HIVE, SettingsKey, CustomFormatValueName, QString());
    });

    MarkNameTable names;
    names.fill(QStringLiteral("a"));
    const qint64 base = paletteWithNames(names).size();
    const qint64 room = (MaxPaletteFileBytes - base) / longNames;
    const qint64 unitBytes = unit.toUtf8().size();
    for (int m = 0; m < longNames; ++m)
        names[m] = prefix + unit.repeated((room - prefix.toUtf8().size()) / unitBytes);
    const QByteArray bytes = paletteWithNames(names);
    QVERIFY(bytes.size() <= MaxPaletteFileBytes);
    QVERIFY(bytes.size() > MaxPaletteFileBytes - 32);
    const QString file = path(QStringLiteral("large.txt"));
    QVERIFY(writeAll(file, bytes));

    MainWindowFixture f(false);
    QCOMPARE(f.window->settings().customFormat, longestTemplate);
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileOpen")->trigger();
    // Opened, with one note about the cut.
    QCOMPARE(f.window->paletteState().paletteFilePath, file);
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().text, shortenedMessage(file));
    QCOMPARE(f.platform.messages.calls.first().icon, MessageIcon::Information);
    QCOMPARE(f.platform.messages.calls.first().buttons, MessageButtons::Ok);
    const MarkNameTable shown = f.window->shownNames();
    for (int m = 0; m < MarkCount; ++m) {
        QVERIFY(shown[m].size() <= MaxMarkNameLength);
        QVERIFY(names[m].startsWith(shown[m]));
        QVERIFY(!shown[m].back().isHighSurrogate()); // no half character
    }
    QCOMPARE(shown[0].size(), prefix.isEmpty() ? MaxMarkNameLength : MaxMarkNameLength - 1);

    f.action("mnuFileSave")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 1); // saved without a word
    QVERIFY(QFileInfo(file).size() <= MaxPaletteFileBytes);

    f.platform.files.answers.enqueue(file);
    f.action("mnuFileOpen")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 1); // nothing to cut any more
    QCOMPARE(f.window->shownNames(), shown);
    QVERIFY(!f.window->isPaletteChanged());
    f.window->close();
}

void TestFileSafety::saveAsksBeforeOverwritingAnotherProgramsChange_data()
{
    QTest::addColumn<QString>("otherProgram"); // what the other program does to the file
    QTest::addColumn<bool>("asked");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("rewrites-it-keep-theirs") << QStringLiteral("rewrite") << true << MessageAnswer::No;
    QTest::newRow("rewrites-it-overwrite") << QStringLiteral("rewrite") << true << MessageAnswer::Yes;
    QTest::newRow("same-size-other-bytes") << QStringLiteral("same-size") << true << MessageAnswer::Yes;
    // Nothing of theirs would be lost.
    QTest::newRow("only-touches-it") << QStringLiteral("touch") << false << MessageAnswer::Yes;
    QTest::newRow("deletes-it") << QStringLiteral("delete") << false << MessageAnswer::Yes;
    QTest::newRow("nothing") << QStringLiteral("nothing") << false << MessageAnswer::Yes;
}

void TestFileSafety::saveAsksBeforeOverwritingAnotherProgramsChange()
{
    QFETCH(QString, otherProgram);
    QFETCH(bool, asked);
    QFETCH(MessageAnswer, answer);

    MainWindowFixture f(false);
    const QString file = path(QStringLiteral("shared.txt"));
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileSaveAs")->trigger();
    // A second save renews what the file is compared with.
    f.setColour(1, 1, 1);
    f.action("mnuFileSave")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 0);

    QByteArray theirs = readAll(file);
    if (otherProgram == QLatin1String("rewrite")) {
        theirs.replace("1,1,1\r\n", "7,7,7\r\nand more\r\n");
        QVERIFY(writeAll(file, theirs));
    } else if (otherProgram == QLatin1String("same-size")) {
        theirs.replace("1,1,1\r\n", "7,7,7\r\n");
        QVERIFY(writeAll(file, theirs));
    } else if (otherProgram == QLatin1String("touch")) {
        QVERIFY(setAge(file, 3600));
    } else if (otherProgram == QLatin1String("delete")) {
        QVERIFY(QFile::remove(file));
    }

    f.setColour(2, 2, 2);
    f.platform.messages.answers.enqueue(answer);
    f.action("mnuFileSave")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), asked ? 1 : 0);
    if (asked) {
        const MessageCall& question = f.platform.messages.calls.first();
        QCOMPARE(question.text, overwriteQuestion(file));
        QCOMPARE(question.title, QStringLiteral("Huebix"));
        QCOMPARE(question.icon, MessageIcon::Exclamation);
        QCOMPARE(question.buttons, MessageButtons::YesNo);
    }
    if (answer == MessageAnswer::No) {
        QCOMPARE(readAll(file), theirs);
        QVERIFY(f.window->isPaletteChanged());
        // The save was cancelled, so a New that asked for it stops too.
        f.platform.messages.answers.enqueue(MessageAnswer::Yes);
        f.platform.messages.answers.enqueue(MessageAnswer::No);
        f.action("mnuFileNew")->trigger();
        QCOMPARE(f.platform.messages.calls.size(), 3);
        QCOMPARE(f.window->paletteState().markColours[0], (Rgb{2, 2, 2}));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - shared.txt"));
        f.platform.messages.answers.enqueue(MessageAnswer::No);
    } else {
        QVERIFY(readAll(file).contains("\r\n2,2,2\r\n"));
        QVERIFY(!f.window->isPaletteChanged());
        // What was just saved is no other program's change.
        f.setColour(3, 3, 3);
        const int shown = f.platform.messages.calls.size();
        f.action("mnuFileSave")->trigger();
        QCOMPARE(f.platform.messages.calls.size(), shown);
    }
    f.window->close();
}

void TestFileSafety::saveRemovesLeftoversOfAKilledSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("palette"); // whole palette file, or other bytes
    QTest::addColumn<int>("age");      // seconds since it was last written
    QTest::addColumn<bool>("removed");
    QTest::newRow("leftover") << QStringLiteral("colours.txt.qWzRtY") << true << 3600 << true;
    QTest::newRow("leftover-with-lower-case-first") << QStringLiteral("colours.txt.aBcDeF") << true << 120 << true;
    // A save of another copy of the program may be on its way.
    QTest::newRow("written-just-now") << QStringLiteral("colours.txt.qWzRtY") << true << 0 << false;
    QTest::newRow("not-a-palette") << QStringLiteral("colours.txt.qWzRtY") << false << 3600 << false;
    // Names a person gives a copy.
    QTest::newRow("word-in-small-letters") << QStringLiteral("colours.txt.backup") << true << 3600 << false;
    QTest::newRow("capitalised-word") << QStringLiteral("colours.txt.Backup") << true << 3600 << false;
    QTest::newRow("word-in-capitals") << QStringLiteral("colours.txt.BACKUP") << true << 3600 << false;
    QTest::newRow("with-digits") << QStringLiteral("colours.txt.cOpy01") << true << 3600 << false;
    QTest::newRow("five-letters") << QStringLiteral("colours.txt.qWzRt") << true << 3600 << false;
    QTest::newRow("another-file") << QStringLiteral("other.txt.qWzRtY") << true << 3600 << false;
}

void TestFileSafety::saveRemovesLeftoversOfAKilledSave()
{
    QFETCH(QString, name);
    QFETCH(bool, palette);
    QFETCH(int, age);
    QFETCH(bool, removed);

    MainWindowFixture f(false);
    const QString file = path(QStringLiteral("colours.txt"));
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileSaveAs")->trigger();
    const QString beside = path(name);
    QVERIFY(writeAll(beside, palette ? readAll(file) : QByteArray("notes\r\n")));
    QVERIFY(setAge(beside, age));

    f.setColour(5, 5, 5);
    f.action("mnuFileSave")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 0);
    QVERIFY(readAll(file).contains("\r\n5,5,5\r\n"));
    QCOMPARE(QFileInfo::exists(beside), !removed);
    f.window->close();
}

HUEBIX_GUI_TEST_MAIN(TestFileSafety, huebix::HuebixApplication)
#include "tst_filesafety.moc"
