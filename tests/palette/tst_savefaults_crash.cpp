// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed in the middle of saving (power cut, kill -9, crash) must leave the
// palette file holding exactly its old bytes or exactly its new ones, never a mix or a cut.
//
// The test runs this same program as a child that saves two palettes in turn for ever,
// kills it with SIGKILL at a random moment, and looks at the file; a few hundred times.
// The seed is printed; HUEBIX_CRASH_SEED=<seed> replays a run.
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
    void killedSaveLeavesOldOrNewBytes();
};

void TestSaveCrash::killedSaveLeavesOldOrNewBytes()
{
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
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(SavingChildArgument), path});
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

        // A kill between naming the temporary file and renaming it may leave that file;
        // the palette itself is whole either way, and the next save does not trip on it.
        const QStringList entries = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& entry : entries) {
            if (entry != QLatin1String("palette.txt")) {
                ++leftovers;
                QVERIFY(QFile::remove(dir.filePath(entry)));
            }
        }
    }
    qInfo("%d kills: file unchanged %d times, replaced %d times; %d temporary files left behind",
          Kills, unchanged, changed, leftovers);
    // Kills that all gave the same outcome would say little about where in a save they fell.
    QVERIFY2(changed > 0 && unchanged > 0, "the kills never fell on both sides of a save");
}

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], SavingChildArgument) == 0)
        return keepSaving(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestSaveCrash tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_savefaults_crash.moc"
