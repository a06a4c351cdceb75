// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files that anyone could have left behind: values of the wrong type, wrong or
// over-long text, missing and repeated keys, files that are not INI at all and files that
// cannot be read. Each either loads or restores the defaults (the caller then shows its one
// message), never crashes, and leaves a store that the next start reads without complaint.
#include "settingsfixture.h"

#include "colour/codeformats.h"
#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include <QElapsedTimer>
#include <QtTest>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace huebix;
using huebix::testing::RecordingStore;
using huebix::testing::storedValue;
using huebix::testing::TemporaryUserFolders;
using huebix::testing::usedSettings;

namespace {

enum class Outcome { Loads, Restores, Either };

// How the settings file is put in place, for the rows that are not plain file content.
enum class Placement { Content, Folder, DanglingLink, LinkLoop, Fifo, EndlessDevice, NoPermissions, Sparse };

// A settings file of size bytes that sets FormatIndex to 5, padded with a comment.
QByteArray paddedSettings(int size)
{
    QByteArray bytes = "[General]\nFormatIndex=5\n;";
    bytes += QByteArray(size - bytes.size() - 1, 'x') + '\n';
    return bytes;
}

QByteArray garbageBytes(int size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    return bytes;
}

bool areDefaults(const Settings& settings)
{
    return settings.customFormat.isEmpty() && settings.formatIndex == 0 && settings.currentFormatIndex == 0
        && settings.sortIndex == 0 && settings.promptToSave == 1 && settings.standardFolder == settings.defaultFolder;
}

bool areUsable(const Settings& settings)
{
    return settings.customFormat.size() <= CustomFormatMaxLength && settings.formatIndex >= 0
        && settings.formatIndex < CodeFormatCount && settings.currentFormatIndex == settings.formatIndex
        && (settings.sortIndex == 0 || settings.sortIndex == 1)
        && (settings.promptToSave == 0 || settings.promptToSave == 1) && isUsableFolder(settings.standardFolder);
}

bool sameSettings(const Settings& a, const Settings& b)
{
    return a.customFormat == b.customFormat && a.formatIndex == b.formatIndex
        && a.currentFormatIndex == b.currentFormatIndex && a.sortIndex == b.sortIndex
        && a.promptToSave == b.promptToSave && a.standardFolder == b.standardFolder;
}

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Placement)

class TestHostileSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folders = std::make_unique<TemporaryUserFolders>(); }
    void cleanup() { m_folders.reset(); }

    void hostileStoreLoadsOrRestores_data();
    void hostileStoreLoadsOrRestores();
    void changeNeverWaitsLongForTheLock_data();
    void changeNeverWaitsLongForTheLock();
    void restoreWaitsForAStuckLockOnce();
    void oversizedFileIsNeverWritten_data();
    void oversizedFileIsNeverWritten();
    void missingHomeCreatesNoFolder();

private:
    std::unique_ptr<TemporaryUserFolders> m_folders;
};

void TestHostileSettings::hostileStoreLoadsOrRestores_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<Outcome>("outcome");
    // For rows that load: the custom template and standard format they give (-1: not checked).
    QTest::addColumn<QString>("customFormat");
    QTest::addColumn<int>("formatIndex");

    const auto row = [](const char* name, const QByteArray& content, Outcome outcome,
                        const QString& customFormat = QString(), int formatIndex = -1) {
        QTest::newRow(name) << content << Placement::Content << outcome << customFormat << formatIndex;
    };
    const QByteArray g = "[General]\n";

    // Values of another type than text read as missing.
    row("format-index-number", g + "FormatIndex=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n", Outcome::Loads, {}, 0);
    row("custom-format-bytes", g + "CustomFormat=@ByteArray(%UR%)\nFormatIndex=4\n", Outcome::Loads, {}, 4);
    row("custom-format-list", g + "CustomFormat=%UR%, %UG%\n", Outcome::Loads, {}, 0);
    row("sort-index-rectangle", g + "SortIndex=@Rect(0 0 1 1)\n", Outcome::Loads);
    row("prompt-to-save-size", g + "PromptToSave=@Size(1 1)\n", Outcome::Loads);
    row("standard-folder-point", g + "StandardFolder=@Point(1 2)\n", Outcome::Loads);
    row("broken-variant", g + "FormatIndex=@Variant(\\xff\\xff\\xff)\n", Outcome::Loads, {}, 0);
    row("variant-of-nothing", g + "FormatIndex=@Invalid()\n", Outcome::Loads, {}, 0);
    row("variant-claims-a-huge-text", g + "CustomFormat=@Variant(\\0\\0\\0\\n\\x7f\\xff\\xff\\xfe)\n", Outcome::Loads,
        {}, 0);

    // Text that is not one of the accepted values.
    row("format-index-word", g + "FormatIndex=three\n", Outcome::Restores);
    row("format-index-plus-sign", g + "FormatIndex=+1\n", Outcome::Restores);
    row("format-index-hexadecimal", g + "FormatIndex=0x1\n", Outcome::Restores);
    row("format-index-arabic-digit", g + "FormatIndex=\xd9\xa3\n", Outcome::Restores);
    row("sort-index-quoted-blank", g + "SortIndex=\" 0\"\n", Outcome::Restores);
    row("prompt-to-save-escaped-line-break", g + "PromptToSave=1\\n\n", Outcome::Restores);
    row("custom-format-zero-character", g + "CustomFormat=ab\\0cd\n", Outcome::Loads, QStringLiteral("ab"), 0);
    row("custom-format-not-utf8", g + "CustomFormat=\xff\xfe%UR%\n", Outcome::Loads);
    row("standard-folder-relative", g + "StandardFolder=.\n", Outcome::Either);
    row("standard-folder-of-control-characters", g + "StandardFolder=\\x1\\x2\\t\n", Outcome::Restores);

    // Text far longer than any real value, in a file that is still read.
    row("custom-format-sixty-thousand", g + "CustomFormat=" + QByteArray(60000, 'x') + "\n", Outcome::Restores);
    row("format-index-long-number", g + "FormatIndex=" + QByteArray(60000, '0') + "1\n", Outcome::Restores);
    row("standard-folder-long-path", g + "StandardFolder=/" + QByteArray(60000, 'a') + "\n", Outcome::Restores);
    row("long-value-name", g + QByteArray(60000, 'k') + "=1\nFormatIndex=2\n", Outcome::Loads, {}, 2);

    // A file larger than any the program writes is not read at all: the defaults hold, and
    // the file stays as it is.
    row("at-the-size-limit", paddedSettings(MaxSettingsFileBytes), Outcome::Loads, {}, 5);
    row("one-byte-over-the-size-limit", paddedSettings(MaxSettingsFileBytes + 1), Outcome::Loads, {}, 0);
    row("custom-format-one-megabyte", g + "CustomFormat=" + QByteArray(1 << 20, 'x') + "\n", Outcome::Loads, {}, 0);

    // Keys missing, misplaced or repeated.
    row("empty-file", QByteArray(), Outcome::Loads, {}, 0);
    row("section-only", g, Outcome::Loads, {}, 0);
    row("other-section", "[Other]\nFormatIndex=12\n", Outcome::Loads, {}, 0);
    row("other-letter-case", g + "formatindex=12\nFORMATINDEX=12\n", Outcome::Loads, {}, 0);
    row("key-repeated-bad-last", g + "FormatIndex=1\nFormatIndex=12\n", Outcome::Either);
    row("key-repeated-good-last", g + "FormatIndex=12\nFormatIndex=1\n", Outcome::Either);
    row("section-repeated", g + "FormatIndex=3\n" + g + "FormatIndex=4\n", Outcome::Either);

    // Files that are not INI.
    row("random-bytes", garbageBytes(4096, 1), Outcome::Either);
    row("random-bytes-after-values", g + "FormatIndex=5\n" + garbageBytes(4096, 2), Outcome::Either);
    row("zero-bytes", QByteArray(4096, '\0'), Outcome::Either);
    row("lines-without-equals-sign", g + "FormatIndex\nSortIndex 1\n=\n==\n", Outcome::Either);
    row("unterminated-section", "[General\nFormatIndex=12\n", Outcome::Either);
    row("byte-order-mark", "\xef\xbb\xbf" + g + "FormatIndex=5\n", Outcome::Either);
    row("line-continuation-at-end", g + "CustomFormat=abc\\", Outcome::Either);
    row("unterminated-quote", g + "CustomFormat=\"abc\n", Outcome::Either);
    row("carriage-returns-only", "[General]\rFormatIndex=5\rSortIndex=1\r", Outcome::Either);
    row("utf16-text", QByteArray("\xff\xfe[\0G\0e\0n\0e\0r\0a\0l\0]\0\n\0", 22), Outcome::Either);

    // Files that cannot be read (as root, permission bits do not stop reading).
    const auto placed = [](const char* name, Placement placement, Outcome outcome) {
        QTest::newRow(name) << QByteArray("[General]\nFormatIndex=12\n") << placement << outcome << QString() << -1;
    };
    placed("file-is-a-folder", Placement::Folder, Outcome::Loads);
    placed("dangling-symbolic-link", Placement::DanglingLink, Outcome::Loads);
    placed("symbolic-link-loop", Placement::LinkLoop, Outcome::Loads);
    placed("named-pipe", Placement::Fifo, Outcome::Loads);
    placed("link-to-endless-device", Placement::EndlessDevice, Outcome::Loads);
    placed("no-permissions", Placement::NoPermissions, ::geteuid() == 0 ? Outcome::Restores : Outcome::Loads);
    // Two gigabytes, nearly all a hole: reading it would take half a minute and gigabytes.
    placed("sparse-two-gigabytes", Placement::Sparse, Outcome::Loads);
}

void TestHostileSettings::hostileStoreLoadsOrRestores()
{
    QFETCH(QByteArray, content);
    QFETCH(Placement, placement);
    QFETCH(Outcome, outcome);
    QFETCH(QString, customFormat);
    QFETCH(int, formatIndex);

    m_folders->writeSettingsFile(content);
    const QByteArray file = QFile::encodeName(m_folders->settingsFile());
    switch (placement) {
    case Placement::Content:
        break;
    case Placement::Folder:
        QVERIFY(QFile::remove(m_folders->settingsFile()));
        QVERIFY(QDir().mkpath(m_folders->settingsFile()));
        break;
    case Placement::DanglingLink:
        QVERIFY(QFile::remove(m_folders->settingsFile()));
        QCOMPARE(::symlink("missing.conf", file.constData()), 0);
        break;
    case Placement::LinkLoop:
        QVERIFY(QFile::remove(m_folders->settingsFile()));
        QCOMPARE(::symlink("Huebix 2004.conf", file.constData()), 0);
        break;
    case Placement::Fifo:
        QVERIFY(QFile::remove(m_folders->settingsFile()));
        QCOMPARE(::mkfifo(file.constData(), 0600), 0);
        break;
    case Placement::EndlessDevice:
        QVERIFY(QFile::remove(m_folders->settingsFile()));
        QCOMPARE(::symlink("/dev/zero", file.constData()), 0);
        break;
    case Placement::NoPermissions:
        QCOMPARE(::chmod(file.constData(), 0), 0);
        break;
    case Placement::Sparse:
        QCOMPARE(::truncate(file.constData(), off_t(2) << 30), 0);
        break;
    }
    struct stat placed {};
    const bool placedExists = ::lstat(file.constData(), &placed) == 0;

    Settings settings = usedSettings();
    RecordingStore store;
    const bool restored = loadSettings(settings, store, false);
    if (outcome != Outcome::Either)
        QCOMPARE(restored, outcome == Outcome::Restores);

    if (restored) {
        QVERIFY(areDefaults(settings));
        const QStringList defaults = {QStringLiteral("CustomFormat="), QStringLiteral("FormatIndex=0"),
                                      QStringLiteral("SortIndex=0"), QStringLiteral("PromptToSave=1"),
                                      QStringLiteral("StandardFolder=") + settings.defaultFolder};
        QCOMPARE(store.writes(), defaults);
        if (placement == Placement::Content) {
            // The file itself now holds the defaults, whatever it held before.
            const QByteArray written = m_folders->settingsFileContent();
            QVERIFY2(written.contains("\nFormatIndex=0\n") && written.contains("\nSortIndex=0\n")
                         && written.contains("\nPromptToSave=1\n"),
                     written.left(200).constData());
        }
    } else {
        QVERIFY(areUsable(settings));
        QCOMPARE(store.writes(), QStringList());
        // Nothing was written to what stands there.
        struct stat now {};
        QCOMPARE(::lstat(file.constData(), &now) == 0, placedExists);
        if (placedExists) {
            QCOMPARE(now.st_size, placed.st_size);
            QCOMPARE(now.st_ino, placed.st_ino);
            QCOMPARE(now.st_mtim.tv_sec, placed.st_mtim.tv_sec);
            QCOMPARE(now.st_mtim.tv_nsec, placed.st_mtim.tv_nsec);
        }
        if (placement == Placement::Content)
            QCOMPARE(m_folders->settingsFileContent(), content);
        if (formatIndex >= 0)
            QCOMPARE(int(settings.formatIndex), formatIndex);
        if (!customFormat.isNull())
            QCOMPARE(settings.customFormat, customFormat);
    }

    // The store stays readable, and the next start takes what it finds there silently.
    RecordingStore nextStore;
    Settings next = usedSettings();
    QVERIFY(!loadSettings(next, nextStore, false));
    QCOMPARE(nextStore.writes(), QStringList());
    QVERIFY(sameSettings(next, settings));
    if (placement == Placement::Content)
        QCOMPARE(storedValue(FormatIndexValueName).isEmpty() ? 0 : storedValue(FormatIndexValueName).toInt(),
                 int(settings.formatIndex));
}

// What may stand where the store keeps its lock file.
enum class LockPlacement { Folder, Fifo, LinkToFifo, FreshGarbage, HugeGarbage, StaleGarbage, StaleHugeGarbage };
Q_DECLARE_METATYPE(LockPlacement)

void TestHostileSettings::changeNeverWaitsLongForTheLock_data()
{
    QTest::addColumn<LockPlacement>("placement");
    QTest::addColumn<bool>("stored");
    QTest::newRow("folder") << LockPlacement::Folder << false;
    QTest::newRow("named-pipe") << LockPlacement::Fifo << false;
    QTest::newRow("link-to-named-pipe") << LockPlacement::LinkToFifo << false;
    QTest::newRow("garbage-just-written") << LockPlacement::FreshGarbage << false;
    QTest::newRow("garbage-of-a-megabyte") << LockPlacement::HugeGarbage << false;
    // Garbage no one has touched for a while is a stale lock, taken over as usual.
    QTest::newRow("garbage-an-hour-old") << LockPlacement::StaleGarbage << true;
    // Unless it is far too large to be a lock: it is refused before anything reads it.
    QTest::newRow("garbage-of-a-megabyte-an-hour-old") << LockPlacement::StaleHugeGarbage << false;
}

void TestHostileSettings::changeNeverWaitsLongForTheLock()
{
    QFETCH(LockPlacement, placement);
    QFETCH(bool, stored);

    m_folders->writeSettingsFile("[General]\nFormatIndex=3\n");
    const QString lock = m_folders->settingsFile() + QStringLiteral(".lock");
    const QByteArray lockName = QFile::encodeName(lock);
    const QString fifo = m_folders->configFolder() + QStringLiteral("/fifo");
    switch (placement) {
    case LockPlacement::Folder:
        QVERIFY(QDir().mkpath(lock));
        break;
    case LockPlacement::Fifo:
        QCOMPARE(::mkfifo(lockName.constData(), 0600), 0);
        break;
    case LockPlacement::LinkToFifo:
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(::symlink(QFile::encodeName(fifo).constData(), lockName.constData()), 0);
        break;
    case LockPlacement::FreshGarbage:
    case LockPlacement::StaleGarbage:
    case LockPlacement::HugeGarbage:
    case LockPlacement::StaleHugeGarbage: {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const bool huge = placement == LockPlacement::HugeGarbage || placement == LockPlacement::StaleHugeGarbage;
        const QByteArray garbage = garbageBytes(huge ? 1 << 20 : 64, 7);
        QCOMPARE(file.write(garbage), garbage.size());
        file.close();
        if (placement == LockPlacement::StaleGarbage || placement == LockPlacement::StaleHugeGarbage)
            QVERIFY(file.open(QIODevice::ReadWrite)
                    && file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        break;
    }
    }

    RegistryStringHandler store;
    QElapsedTimer timer;
    timer.start();
    const bool written = store.writeString(HKEY_CURRENT_USER_HIVE, QStringLiteral("Software\\Orvande\\Huebix 2004"),
                                           FormatIndexValueName, QStringLiteral("5"));
    // The lock is given up after about 2 s; QSettings alone would wait 30 s or for ever.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(written, stored);
    QCOMPARE(storedValue(FormatIndexValueName), stored ? QStringLiteral("5") : QStringLiteral("3"));
    if (!stored) {
        QVERIFY(m_folders->settingsFileContent().contains("FormatIndex=3"));
        // Whatever stood in the lock's place is left as it was.
        const QFileInfo after(lock);
        QCOMPARE(after.isDir(), placement == LockPlacement::Folder);
        QCOMPARE(after.isSymLink(), placement == LockPlacement::LinkToFifo);
        if (placement == LockPlacement::StaleHugeGarbage)
            QCOMPARE(after.size(), qint64(1 << 20));
    }
}

void TestHostileSettings::restoreWaitsForAStuckLockOnce()
{
    m_folders->writeSettingsFile("[General]\nFormatIndex=12\n");
    QFile lock(m_folders->settingsFile() + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QCOMPARE(lock.write(garbageBytes(64, 9)), 64);
    lock.close();

    Settings settings = usedSettings();
    RecordingStore store;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(loadSettings(settings, store, false));
    // Five values to store, one wait of about 2 s for the lock that stays stuck.
    QVERIFY2(timer.elapsed() < 6000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(store.writes().size(), 5);
    QVERIFY(areDefaults(settings)); // in memory, as with any other failure to store
    QVERIFY(m_folders->settingsFileContent().contains("FormatIndex=12"));
}

void TestHostileSettings::oversizedFileIsNeverWritten_data()
{
    QTest::addColumn<bool>("sparse");
    QTest::newRow("a-megabyte-of-text") << false;
    QTest::newRow("sparse-two-gigabytes") << true;
}

void TestHostileSettings::oversizedFileIsNeverWritten()
{
    QFETCH(bool, sparse);
    const QByteArray content = sparse ? QByteArray("[General]\nFormatIndex=5\n") : paddedSettings(1 << 20);
    m_folders->writeSettingsFile(content);
    const QByteArray file = QFile::encodeName(m_folders->settingsFile());
    if (sparse)
        QCOMPARE(::truncate(file.constData(), off_t(2) << 30), 0);
    struct stat before {};
    QCOMPARE(::stat(file.constData(), &before), 0);

    // What the Options and Custom Format dialogs store when the user confirms them.
    RegistryStringHandler store;
    const QString key = QStringLiteral("Software\\Orvande\\Huebix 2004");
    QVERIFY(!store.writeString(HKEY_CURRENT_USER_HIVE, key, FormatIndexValueName, QStringLiteral("7")));
    QVERIFY(!store.writeString(HKEY_CURRENT_USER_HIVE, key, CustomFormatValueName, QStringLiteral("%UR%")));
    QVERIFY(!store.deleteValue(HKEY_CURRENT_USER_HIVE, key, FormatIndexValueName));
    QVERIFY(!store.deleteKey(HKEY_CURRENT_USER_HIVE, key));
    QCOMPARE(storedValue(FormatIndexValueName), QString());

    struct stat after {};
    QCOMPARE(::stat(file.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    if (!sparse)
        QCOMPARE(m_folders->settingsFileContent(), content);
}

void TestHostileSettings::missingHomeCreatesNoFolder()
{
    // An account whose home folder is gone: the settings would live below it.
    const QString missingHome = m_folders->configFolder() + QStringLiteral("/gone/home");
    const QString config = missingHome + QStringLiteral("/.config");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    qputenv("HOME", QFile::encodeName(missingHome));
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folders->home()));

    // A first run that confirms Options, and a store with an unusable value to restore.
    RecordingStore store;
    QVERIFY(!store.writeString(HKEY_CURRENT_USER_HIVE, QStringLiteral("Software\\Orvande\\Huebix 2004"),
                               FormatIndexValueName, QStringLiteral("3")));
    Settings settings = usedSettings();
    const bool restored = loadSettings(settings, store, false);
    QVERIFY(QDir::setCurrent(started));

    QVERIFY(!restored); // nothing stored reads as a first run
    QVERIFY(areDefaults(settings));
    QVERIFY(!QFileInfo::exists(m_folders->configFolder() + QStringLiteral("/gone")));
    // The dialogs start where the program was started.
    QCOMPARE(settings.defaultFolder, m_folders->home());
    QVERIFY(isUsableFolder(settings.standardFolder));
}

QTEST_GUILESS_MAIN(TestHostileSettings)
#include "tst_hostilesettings.moc"
