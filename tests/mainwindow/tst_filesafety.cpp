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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace huebix;
using namespace huebix::testing;

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Sets the time a file, folder or link itself was last written to that many seconds ago.
bool setAge(const QString& path, int seconds)
{
    const timespec when{static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - seconds), 0};
    const timespec times[2] = {when, when};
    return ::utimensat(AT_FDCWD, encoded(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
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
    // A log-like program that only adds lines at the end.
    QTest::newRow("appends-to-it-keep-theirs") << QStringLiteral("append") << true << MessageAnswer::No;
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
    } else if (otherProgram == QLatin1String("append")) {
        theirs += "7,7,7\r\n";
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

// What stands beside the palette under a name.
enum class Beside {
    PaletteCopy, // a copy of the palette file, as cp -p makes it
    Note,        // an 82-byte note of the user's that starts with the palette header line
    Empty,       // nothing in it, as a save killed right after naming its file leaves it
    SavedAs,     // the program's own Save As under that name, the palette opened again after
    HardLink,    // a palette copy that also has a second name
    OtherUser,   // a palette copy that belongs to someone else
    SymbolicLink, // a link to a palette copy elsewhere
    Folder,      // a folder
};
Q_DECLARE_METATYPE(Beside)

void TestFileSafety::saveRemovesLeftoversOfAKilledSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Beside>("beside");
    QTest::addColumn<int>("age"); // seconds since it was last written
    QTest::addColumn<bool>("removed");
    const auto row = [](const char* tag, const char* name, Beside beside, int age, bool removed) {
        QTest::newRow(tag) << QString::fromUtf8(name) << beside << age << removed;
    };
    // What a killed save of this program leaves, whatever it holds.
    row("own-leftover", ".colours.txt.huebix-save-qW3zRt", Beside::PaletteCopy, 3600, true);
    row("own-leftover-two-minutes-old", ".colours.txt.huebix-save-aB9cD0", Beside::PaletteCopy, 120, true);
    row("own-leftover-empty", ".colours.txt.huebix-save-qW3zRt", Beside::Empty, 3600, true);
    row("own-leftover-not-a-palette", ".colours.txt.huebix-save-qW3zRt", Beside::Note, 3600, true);
    // The program's name on a file it cannot prove it abandoned.
    row("own-name-written-just-now", ".colours.txt.huebix-save-qW3zRt", Beside::PaletteCopy, 0, false);
    row("own-name-hard-linked", ".colours.txt.huebix-save-qW3zRt", Beside::HardLink, 3600, false);
    row("own-name-another-users", ".colours.txt.huebix-save-qW3zRt", Beside::OtherUser, 3600, false);
    row("own-name-symbolic-link", ".colours.txt.huebix-save-qW3zRt", Beside::SymbolicLink, 3600, false);
    row("own-name-folder", ".colours.txt.huebix-save-qW3zRt", Beside::Folder, 3600, false);
    // Names close to the program's own that it never makes.
    row("own-name-seven-characters", ".colours.txt.huebix-save-qW3zRtY", Beside::PaletteCopy, 3600, false);
    row("own-name-five-characters", ".colours.txt.huebix-save-qW3zR", Beside::PaletteCopy, 3600, false);
    row("own-name-punctuation", ".colours.txt.huebix-save-qW3z-t", Beside::PaletteCopy, 3600, false);
    row("own-name-not-hidden", "colours.txt.huebix-save-qW3zRt", Beside::PaletteCopy, 3600, false);
    row("own-name-in-capitals", ".colours.txt.HUEBIX-SAVE-qW3zRt", Beside::PaletteCopy, 3600, false);
    row("own-name-of-another-palette", ".other.txt.huebix-save-qW3zRt", Beside::PaletteCopy, 3600, false);
    // The user's own copies and notes, whatever their suffix, its case or their content.
    row("old-ver", "colours.txt.OldVer", Beside::PaletteCopy, 3600, false);
    row("back-up", "colours.txt.BackUp", Beside::PaletteCopy, 3600, false);
    row("b-a-c-k-u-p", "colours.txt.bACKUP", Beside::PaletteCopy, 3600, false);
    row("git-hub", "colours.txt.GitHub", Beside::PaletteCopy, 3600, false);
    row("i-phone", "colours.txt.iPhone", Beside::PaletteCopy, 3600, false);
    row("my-text-note", "colours.txt.MyText", Beside::Note, 3600, false);
    row("old-copy-seven-letters", "colours.txt.OldCopy", Beside::PaletteCopy, 3600, false);
    row("saved-as-in-huebix", "colours.txt.OldVer", Beside::SavedAs, 3600, false);
    row("small-letters", "colours.txt.backup", Beside::PaletteCopy, 3600, false);
    row("capitalised", "colours.txt.Backup", Beside::PaletteCopy, 3600, false);
    row("capitals", "colours.txt.BACKUP", Beside::PaletteCopy, 3600, false);
    row("with-digits", "colours.txt.cOpy01", Beside::PaletteCopy, 3600, false);
    row("five-letters", "colours.txt.qWzRt", Beside::PaletteCopy, 3600, false);
    // Earlier versions' temporary files are left for the user to delete.
    row("earlier-versions-leftover", "colours.txt.qWzRtY", Beside::PaletteCopy, 3600, false);
    row("earlier-versions-leftover-small-first", "colours.txt.aBcDeF", Beside::PaletteCopy, 120, false);
    row("another-file", "other.txt.qWzRtY", Beside::PaletteCopy, 3600, false);
}

void TestFileSafety::saveRemovesLeftoversOfAKilledSave()
{
    QFETCH(QString, name);
    QFETCH(Beside, beside);
    QFETCH(int, age);
    QFETCH(bool, removed);

    if (beside == Beside::OtherUser && ::geteuid() != 0)
        QSKIP("Giving a file to another user needs root");

    MainWindowFixture f(false);
    const QString file = path(QStringLiteral("colours.txt"));
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileSaveAs")->trigger();
    const QByteArray palette = readAll(file);
    const QString there = path(name);
    const QString elsewhere = path(QStringLiteral("elsewhere.txt"));
    QByteArray content = palette;
    switch (beside) {
    case Beside::PaletteCopy:
    case Beside::HardLink:
    case Beside::OtherUser:
        QVERIFY(writeAll(there, palette));
        break;
    case Beside::Note:
        content = paletteFileHeaderBytes() + "Brick for the shop, slate for a blog\r\n";
        QCOMPARE(content.size(), 82);
        QVERIFY(writeAll(there, content));
        break;
    case Beside::Empty:
        content.clear();
        QVERIFY(writeAll(there, content));
        break;
    case Beside::SavedAs:
        // A version kept in Huebix itself, then the palette opened again and changed.
        f.setColour(4, 4, 4);
        f.platform.files.answers.enqueue(there);
        f.action("mnuFileSaveAs")->trigger();
        content = readAll(there);
        QVERIFY(content.contains("\r\n4,4,4\r\n"));
        f.platform.files.answers.enqueue(file);
        f.action("mnuFileOpen")->trigger();
        QCOMPARE(f.window->paletteState().paletteFilePath, file);
        break;
    case Beside::SymbolicLink:
        QVERIFY(writeAll(elsewhere, palette));
        QVERIFY(QFile::link(elsewhere, there));
        break;
    case Beside::Folder:
        QVERIFY(QDir().mkpath(there));
        content.clear();
        break;
    }
    if (beside == Beside::HardLink)
        QCOMPARE(::link(encoded(there).constData(), encoded(elsewhere).constData()), 0);
    if (beside == Beside::OtherUser)
        QCOMPARE(::chown(encoded(there).constData(), 65534, 65534), 0);
    QVERIFY(setAge(there, age));
    // A real leftover beside it shows that the clean-up ran.
    const QString leftover = path(QStringLiteral(".colours.txt.huebix-save-Zz9Yy8"));
    QVERIFY(writeAll(leftover, palette));
    QVERIFY(setAge(leftover, 3600));

    f.setColour(5, 5, 5);
    f.action("mnuFileSave")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 0);
    QVERIFY(readAll(file).contains("\r\n5,5,5\r\n"));
    QVERIFY(!QFileInfo::exists(leftover));
    const QFileInfo after(there);
    QCOMPARE(after.exists() || after.isSymLink(), !removed);
    if (!removed) {
        QCOMPARE(after.isSymLink(), beside == Beside::SymbolicLink);
        QCOMPARE(after.isDir(), beside == Beside::Folder);
        if (beside != Beside::Folder)
            QCOMPARE(readAll(there), content);
    }
    if (QFileInfo::exists(elsewhere))
        QCOMPARE(readAll(elsewhere), palette);
    f.window->close();
}

HUEBIX_GUI_TEST_MAIN(TestFileSafety, huebix::HuebixApplication)
#include "tst_filesafety.moc"
