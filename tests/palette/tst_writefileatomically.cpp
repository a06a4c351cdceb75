// SPDX-License-Identifier: GPL-3.0-or-later
#include "immutableattribute.h"
#include "palette/atomicfile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace huebix;
using huebix::testing::contentsOf;
using huebix::testing::setImmutable;
using huebix::testing::TestFolder;
using huebix::testing::writeAll;

namespace {

const QByteArray OldBytes("old palette\r\n");

QByteArray paletteBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 100; ++i)
        bytes += "a line of a palette file, about as long as one\r\n";
    return bytes;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot, QDir::Name);
}

class ImmutableGuard {
public:
    explicit ImmutableGuard(QString path) : m_path(std::move(path)) {}
    ~ImmutableGuard() { setImmutable(m_path, false); }
    ImmutableGuard(const ImmutableGuard&) = delete;
    ImmutableGuard& operator=(const ImmutableGuard&) = delete;

private:
    QString m_path;
};

class MountGuard {
public:
    explicit MountGuard(QString path) : m_path(std::move(path)) {}
    ~MountGuard() { ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH); }
    MountGuard(const MountGuard&) = delete;
    MountGuard& operator=(const MountGuard&) = delete;

private:
    QString m_path;
};

} // namespace

class WriteFileAtomicallyTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void createsNewFile();
    void replacesExistingFileKeepingItsMode();
    void savesThroughSymbolicLink();
    void unusablePathFails_data();
    void unusablePathFails();
    void onlyARegularFileIsReplaced_data();
    void onlyARegularFileIsReplaced();
    void immutableFileKept();
    void immutableFolderKept();
    void fullDiskKeepsExistingFile();
    void fileSizeLimitKeepsExistingFile();

private:
    TestFolder m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void WriteFileAtomicallyTest::init()
{
    m_dir.renew();
}

void WriteFileAtomicallyTest::createsNewFile()
{
    QVERIFY(writeFileAtomically(path("palette.txt"), paletteBytes()));
    QCOMPARE(contentsOf(path("palette.txt")), paletteBytes());
    QCOMPARE(entriesOf(m_dir->path()), QStringList{"palette.txt"});
}

void WriteFileAtomicallyTest::replacesExistingFileKeepingItsMode()
{
    const QByteArray longer = paletteBytes() + paletteBytes();
    QVERIFY(writeAll(path("palette.txt"), longer));
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path("palette.txt"), mode));

    QVERIFY(writeFileAtomically(path("palette.txt"), paletteBytes()));
    QCOMPARE(contentsOf(path("palette.txt")), paletteBytes());
    // Compared without the "current user" bits, which repeat the owner's here.
    const auto ownerGroupOther = QFileDevice::Permissions::fromInt(0x7077);
    QCOMPARE(QFile::permissions(path("palette.txt")) & ownerGroupOther, mode);
    QCOMPARE(entriesOf(m_dir->path()), QStringList{"palette.txt"});
}

void WriteFileAtomicallyTest::savesThroughSymbolicLink()
{
    QVERIFY(QDir(m_dir->path()).mkdir("real"));
    QVERIFY(writeAll(path("real/palette.txt"), OldBytes));
    // A relative link, resolved against the link's own folder.
    QVERIFY(::symlink("real/palette.txt", QFile::encodeName(path("link.txt")).constData()) == 0);

    QVERIFY(writeFileAtomically(path("link.txt"), paletteBytes()));
    const QFileInfo link(path("link.txt"));
    QVERIFY(link.isSymLink());
    QCOMPARE(link.symLinkTarget(), QFileInfo(path("real/palette.txt")).absoluteFilePath());
    QCOMPARE(contentsOf(path("real/palette.txt")), paletteBytes());
    QCOMPARE(entriesOf(m_dir->path()), (QStringList{"link.txt", "real"}));
    QCOMPARE(entriesOf(path("real")), QStringList{"palette.txt"});
}

void WriteFileAtomicallyTest::unusablePathFails_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("path-is-folder") << "folder";
    QTest::newRow("missing-folder") << "missing/palette.txt";
    QTest::newRow("under-a-file") << "other.txt/palette.txt";
    QTest::newRow("link-into-missing-folder") << "dangling.txt";
    QTest::newRow("empty-path") << "";
}

void WriteFileAtomicallyTest::unusablePathFails()
{
    QFETCH(QString, target);

    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    QVERIFY(writeAll(path("other.txt"), OldBytes));
    QVERIFY(::symlink("missing/palette.txt", QFile::encodeName(path("dangling.txt")).constData())
            == 0);
    const QStringList before = entriesOf(m_dir->path());

    QVERIFY(!writeFileAtomically(target.isEmpty() ? target : path(target), paletteBytes()));
    QCOMPARE(entriesOf(m_dir->path()), before);
    QCOMPARE(entriesOf(path("folder")), QStringList{});
    QCOMPARE(contentsOf(path("other.txt")), OldBytes);
}

void WriteFileAtomicallyTest::onlyARegularFileIsReplaced_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("named-pipe") << "pipe";
    QTest::newRow("link-to-named-pipe") << "link-to-pipe.txt";
    QTest::newRow("device") << "device";
    QTest::newRow("link-to-device") << "link-to-device.txt";
    // Its target's folder exists, so a save would make a file where the link points.
    QTest::newRow("dangling-link") << "dangling.txt";
}

void WriteFileAtomicallyTest::onlyARegularFileIsReplaced()
{
    QFETCH(QString, target);
    const auto link = [this](const char* to, const char* name) {
        return ::symlink(to, QFile::encodeName(path(name)).constData()) == 0;
    };
    QCOMPARE(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    QVERIFY(link("pipe", "link-to-pipe.txt"));
    QVERIFY(link("missing.txt", "dangling.txt"));
    if (target.contains(QLatin1String("device"))) {
        // A device node of its own (the numbers of /dev/null), so nothing of the system's is at risk.
        if (::mknod(QFile::encodeName(path("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("Making a device node needs privilege");
        QVERIFY(link("device", "link-to-device.txt"));
    }
    const QStringList before = entriesOf(m_dir->path());

    QVERIFY(!writeFileAtomically(path(target), paletteBytes()));
    QCOMPARE(entriesOf(m_dir->path()), before);
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(path("pipe")).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    if (target.contains(QLatin1String("device"))) {
        QCOMPARE(::lstat(QFile::encodeName(path("device")).constData(), &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
    }
}

void WriteFileAtomicallyTest::immutableFileKept()
{
    QVERIFY(writeAll(path("palette.txt"), OldBytes));
    if (!setImmutable(path("palette.txt"), true))
        QSKIP("Cannot set the immutable attribute here (file system or missing capability)");
    const ImmutableGuard guard(path("palette.txt"));

    QVERIFY(!writeFileAtomically(path("palette.txt"), paletteBytes()));
    QCOMPARE(contentsOf(path("palette.txt")), OldBytes);
    QCOMPARE(entriesOf(m_dir->path()), QStringList{"palette.txt"});
}

void WriteFileAtomicallyTest::immutableFolderKept()
{
    QVERIFY(QDir(m_dir->path()).mkdir("locked"));
    QVERIFY(writeAll(path("locked/palette.txt"), OldBytes));
    if (!setImmutable(path("locked"), true))
        QSKIP("Cannot set the immutable attribute here (file system or missing capability)");
    const ImmutableGuard guard(path("locked"));

    QVERIFY(!writeFileAtomically(path("locked/palette.txt"), paletteBytes()));
    QVERIFY(!writeFileAtomically(path("locked/new.txt"), paletteBytes()));
    QCOMPARE(contentsOf(path("locked/palette.txt")), OldBytes);
    QCOMPARE(entriesOf(path("locked")), QStringList{"palette.txt"});
}

void WriteFileAtomicallyTest::fullDiskKeepsExistingFile()
{
    QVERIFY(QDir(m_dir->path()).mkdir("small"));
    const QByteArray mountPoint = QFile::encodeName(path("small"));
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable(QStringLiteral("Cannot mount a small tmpfs here (%1)")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    const MountGuard guard(path("small"));

    QVERIFY(writeAll(path("small/palette.txt"), OldBytes));
    {
        // Fill the disk to the last byte.
        QFile filler(path("small/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    const QStringList before = entriesOf(path("small"));

    // A small file fails only when its bytes leave the write buffer.
    QVERIFY(!writeFileAtomically(path("small/palette.txt"), QByteArray("tiny\r\n")));
    QVERIFY(!writeFileAtomically(path("small/palette.txt"), paletteBytes()));
    QCOMPARE(contentsOf(path("small/palette.txt")), OldBytes);
    QCOMPARE(entriesOf(path("small")), before);
}

void WriteFileAtomicallyTest::fileSizeLimitKeepsExistingFile()
{
    QVERIFY(writeAll(path("palette.txt"), OldBytes));
    rlimit previous{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
    rlimit limited = previous;
    limited.rlim_cur = 1000; // lowering the soft limit needs no privilege
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &limited) == 0);
    const bool written = writeFileAtomically(path("palette.txt"), paletteBytes());
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &previous) == 0);

    QVERIFY(!written);
    QCOMPARE(contentsOf(path("palette.txt")), OldBytes);
    QCOMPARE(entriesOf(m_dir->path()), QStringList{"palette.txt"});
}

QTEST_GUILESS_MAIN(WriteFileAtomicallyTest)
#include "tst_writefileatomically.moc"
