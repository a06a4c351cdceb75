// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed in the middle of saving (power cut, kill -9, crash) must leave the
// palette file holding exactly its old bytes or exactly its new ones, never a mix or a cut.
//
// The test runs this same program as a child that saves two palettes in turn for ever,
// kills it with SIGKILL at a random moment, and looks at the file; a few hundred times, on
// the file system as it is and as one without unnamed temporary files (NFS, vfat), where a
// kill can leave a named temporary file that the next save must remove.
// The seed is printed; HUEBIX_CRASH_SEED=<seed> replays a run.
#include "faultshim/faultshim.h"
#include "palette/atomicfile.h"
#include "palette/palettefile.h"
#include "palette/palettetext.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <sys/types.h>
#include <unistd.h>

using namespace huebix;
using huebix::testing::contentsOf;

namespace {

const char* const SavingChildArgument = "--keep-saving";
const char* const NoUnnamedFilesArgument = "--no-unnamed-files";
constexpr int Kills = 300;

struct Palette {
    MarkNameTable names;
    MarkColourTable colours;
};

// Two palettes of different lengths, so a cut or a mix of the two shows.
Palette paletteNumber(int which)
{
    PaletteState state;
    resetColourMarks(state);
    Palette palette{state.loadedNames, state.loadedColours};
    if (which == 1) {
        for (int m = 0; m < MarkCount; ++m) {
            palette.names[m] = QStringLiteral("A much longer name for mark %1, to change the file's size").arg(m);
            palette.colours[m] = Rgb{200 - m, 100 + m, 7 * m};
        }
    }
    return palette;
}

QByteArray bytesOf(int which)
{
    const Palette palette = paletteNumber(which);
    return encodePaletteFile(paletteFileLines(palette.names, palette.colours, QString()));
}

bool save(const QString& path, int which)
{
    const Palette palette = paletteNumber(which);
    PaletteState state;
    state.markColours = palette.colours;
    return writePaletteFile(path, palette.names, state, QString());
}

// The child: tells the parent it is about to save, then saves the other palette, and
// again, until it is killed.
int keepSaving(const QString& path)
{
    int which = contentsOf(path) == bytesOf(0) ? 1 : 0;
    const char ready[] = "saving\n";
    if (::write(STDOUT_FILENO, ready, sizeof ready - 1) != sizeof ready - 1)
        return 1;
    for (;;) {
        if (!save(path, which))
            return 2;
        which = 1 - which;
    }
}

} // namespace

class TestSaveCrash : public QObject {
    Q_OBJECT
private slots:
    void killedSaveLeavesOldOrNewBytes_data();
    void killedSaveLeavesOldOrNewBytes();
};

void TestSaveCrash::killedSaveLeavesOldOrNewBytes_data()
{
    QTest::addColumn<bool>("noUnnamedFiles");
    QTest::newRow("file-system-as-it-is") << false;
    QTest::newRow("no-unnamed-temporary-files") << true;
}

void TestSaveCrash::killedSaveLeavesOldOrNewBytes()
{
    QFETCH(bool, noUnnamedFiles);
    const QByteArray seedText = qgetenv("HUEBIX_CRASH_SEED");
    const unsigned seed = seedText.isEmpty() ? std::random_device{}() : seedText.toUInt();
    qInfo("seed %u (HUEBIX_CRASH_SEED=%u replays this run)", seed, seed);
    std::mt19937 random(seed);
    // Up to a few times the length of one save, so the kills fall on every step of it.
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("palette.txt"));
    QVERIFY(save(path, 0));
    const QByteArray bytes[2] = {bytesOf(0), bytesOf(1)};
    QCOMPARE(contentsOf(path), bytes[0]);

    int unchanged = 0;
    int changed = 0;
    int leftovers = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const QByteArray old = contentsOf(path);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments = {QString::fromLatin1(SavingChildArgument), path};
        if (noUnnamedFiles)
            arguments.append(QString::fromLatin1(NoUnnamedFilesArgument));
        child.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        QVERIFY2(child.waitForReadyRead(10000), "the saving child did not start saving");
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit); // it was still saving, not failing

        const QByteArray now = contentsOf(path);
        QVERIFY2(now == bytes[0] || now == bytes[1],
                 qPrintable(QStringLiteral("after kill %1 of seed %2 the file holds %3 bytes of neither palette")
                                .arg(kill).arg(seed).arg(now.size())));
        ++(now == old ? unchanged : changed);

        // A kill between naming the temporary file and renaming it may leave that file under
        // the program's own name; the palette itself is whole either way. Once it is old
        // enough that no save can still be writing it, the next save removes it, and nothing
        // else is left.
        const QStringList entries = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& entry : entries) {
            if (entry == QLatin1String("palette.txt"))
                continue;
            ++leftovers;
            QVERIFY2(isSaveTemporaryName(entry, QStringLiteral("palette.txt")), qPrintable(entry));
            QFile left(dir.filePath(entry));
            QVERIFY(left.open(QIODevice::ReadWrite)
                    && left.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        const int next = now == bytes[0] ? 1 : 0;
        QVERIFY(save(path, next));
        QCOMPARE(contentsOf(path), bytes[next]);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("palette.txt")});
    }
    qInfo("%d kills: file unchanged %d times, replaced %d times; %d temporary files left behind",
          Kills, unchanged, changed, leftovers);
    // Kills that all gave the same outcome would say little about where in a save they fell.
    QVERIFY2(changed > 0 && unchanged > 0, "the kills never fell on both sides of a save");
    // Without unnamed files the temporary file has its name for most of a save.
    if (noUnnamedFiles)
        QVERIFY2(leftovers > 0, "no kill fell while the temporary file was being written");
}

int main(int argc, char* argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], SavingChildArgument) == 0) {
        const QString path = QString::fromLocal8Bit(argv[2]);
        if (argc == 4 && std::strcmp(argv[3], NoUnnamedFilesArgument) == 0)
            huebix_fault_inject(HuebixFaultNoUnnamedFiles, "/");
        return keepSaving(path);
    }
    QCoreApplication app(argc, argv);
    TestSaveCrash tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_savefaults_crash.moc"
