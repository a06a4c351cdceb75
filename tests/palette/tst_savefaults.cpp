// SPDX-License-Identifier: GPL-3.0-or-later
// Save As onto a disk that fails in every way we can arrange: the previous file must stay
// byte for byte as it was, no temporary file may be left beside it, the save message must
// be shown and the palette must still count as changed, so the closing question protects it.
//
// Rows that mount file systems run in a private mount namespace that the program enters
// at start (as root); elsewhere they are skipped with the reason.
#include "faultshim/faultshim.h"
#include "mainwindowfixture.h"
#include "testenvironment.h"
#include "testfiles.h"

#include "mainwindow/huebixapplication.h"
#include "mainwindow/unexpectederror.h"
#include "palette/palettefile.h"
#include "palette/palettetext.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>
#include "immutableattribute.h"

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <fcntl.h>
#include <functional>
#include <vector>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace huebix;
using namespace huebix::testing;

namespace {

const QString SaveMessage = QStringLiteral("Could not save. Check if file or folder is read-only.");
const QString ClosingQuestion = QStringLiteral("The palette has been changed. Do you want to save it?");

// Why mounting is not possible here; empty once the private mount namespace is set up.
QString g_noMountsReason = QStringLiteral("not set up");

// Enters a mount namespace of this process alone, so the test's mounts are seen by
// nothing else and vanish with the process.
void enterPrivateMountNamespace()
{
    if (::geteuid() != 0) {
        g_noMountsReason = QStringLiteral("mounting needs root");
        return;
    }
    if (::unshare(CLONE_NEWNS) != 0) {
        g_noMountsReason = QStringLiteral("cannot enter a private mount namespace (unshare: %1)")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        g_noMountsReason = QStringLiteral("cannot make the mounts private (%1)")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    g_noMountsReason.clear();
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Everything under a folder: each entry, hidden ones too, with a file's bytes, a link's
// target or a folder mark, so any change, leftover or missing entry shows in a comparison.
QMap<QString, QByteArray> treeOf(const QString& root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = QDir(root).relativeFilePath(path);
        if (info.isSymLink())
            tree.insert(name, "link to " + encoded(info.symLinkTarget()));
        else if (info.isDir())
            tree.insert(name, "folder");
        else if (!info.isFile())
            tree.insert(name, "pipe or device"); // reading it could wait for ever
        else
            tree.insert(name, contentsOf(path));
    }
    return tree;
}

// Undoes whatever a row arranged (attributes, mounts, limits, armed faults), last first,
// even when a check fails half-way.
class Undo {
public:
    Undo() = default;
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;
    ~Undo()
    {
        for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it)
            (*it)();
    }
    void add(std::function<void()> step) { m_steps.push_back(std::move(step)); }

private:
    std::vector<std::function<void()>> m_steps;
};

// Mounts a 64 KB tmpfs on folder; undo unmounts it.
bool mountSmallDisk(const QString& folder, Undo& undo)
{
    if (::mount("tmpfs", encoded(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        return false;
    undo.add([folder] { ::umount2(encoded(folder).constData(), MNT_DETACH); });
    return true;
}

// Makes the folder where a save meets the fault: on a small disk of its own for "full-disk".
// False, with errno set, when it cannot be made.
bool makeFaultArea(const QString& area, const QString& fault, Undo& undo)
{
    if (!QDir().mkpath(area))
        return false;
    return fault != QLatin1String("full-disk") || mountSmallDisk(area, undo);
}

// Writes into folder until its file system is full.
bool fillDisk(const QString& folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'f');
    while (filler.write(block) == block.size()) {
    }
    return true;
}

// The bytes of a palette file as an earlier save left it.
QByteArray earlierPaletteBytes()
{
    PaletteState state;
    resetColourMarks(state);
    MarkNameTable names = state.loadedNames;
    names[2] = QStringLiteral("Meadow");
    return encodePaletteFile(paletteFileLines(names, state.loadedColours, QString()));
}

// Counts the events of one type that reach a widget.
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type, int& count)
        : m_watched(watched)
        , m_type(type)
        , m_count(count)
    {
        watched->installEventFilter(this);
    }
    ~EventCounter() override { m_watched->removeEventFilter(this); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_watched && event->type() == m_type)
            ++m_count;
        return false;
    }

private:
    QObject* m_watched;
    QEvent::Type m_type;
    int& m_count;
};

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void failedSaveKeepsThePreviousFile_data();
    void failedSaveKeepsThePreviousFile();
    void yesWithAFailedSaveKeepsThePalette_data();
    void yesWithAFailedSaveKeepsThePalette();
    void openNeverWaitsForAPipe();
    void openAndImportGiveUpOnAHangingRead_data();
    void openAndImportGiveUpOnAHangingRead();
    void fileSizeLimitNeverEndsTheProgram();

private:
    // Makes the row's target ("new", "existing" or "symlink") in folder, as the fault wants
    // it (a folder, a pipe or a device in the file's place); returns the path that the Save
    // As dialog answers with.
    QString makeTarget(const QString& kind, const QString& folder, const QString& fault);

    TestFolder m_dir;
};

void TestSaveFaults::init()
{
    m_dir.renew();
}

void TestSaveFaults::cleanup()
{
    huebix_fault_clear();
    UnexpectedErrorRouter::uninstall();
    m_dir.reset();
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        QVERIFY2(!w->isVisible(), qPrintable(QStringLiteral("left open: ") + w->objectName()));
}

QString TestSaveFaults::makeTarget(const QString& kind, const QString& folder, const QString& fault)
{
    const QString file = folder + QStringLiteral("/palette.txt");
    if (fault == QLatin1String("path-is-pipe")) {
        if (::mkfifo(encoded(file).constData(), 0600) != 0)
            return QString();
    } else if (fault == QLatin1String("path-is-device")) {
        // A node of its own with the numbers of /dev/null: nothing of the system's is at risk.
        if (::mknod(encoded(file).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            return QString();
    } else if (fault == QLatin1String("path-is-folder")) {
        // A folder where the file would be: empty for "new", holding a palette otherwise.
        if (!QDir().mkpath(file))
            return QString();
        if (kind != QLatin1String("new") && !writeAll(file + QStringLiteral("/inside.txt"), earlierPaletteBytes()))
            return QString();
    } else if (kind != QLatin1String("new") && !writeAll(file, earlierPaletteBytes())) {
        return QString();
    }
    if (kind != QLatin1String("symlink"))
        return file;
    const QString link = m_dir->filePath(QStringLiteral("link.txt"));
    if (::symlink(encoded(file).constData(), encoded(link).constData()) != 0)
        return QString();
    return link;
}

void TestSaveFaults::failedSaveKeepsThePreviousFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("target");

    const QStringList targets = {QStringLiteral("new"), QStringLiteral("existing"), QStringLiteral("symlink")};
    // "none" saves without a fault: it shows that each arrangement saves when nothing fails.
    const QStringList faults = {
        QStringLiteral("none"),           QStringLiteral("full-disk"),      QStringLiteral("read-only-mount"),
        QStringLiteral("immutable-file"), QStringLiteral("immutable-folder"), QStringLiteral("io-error-on-write"),
        QStringLiteral("io-error-on-fsync"), QStringLiteral("io-error-on-rename"), QStringLiteral("file-size-limit"),
        QStringLiteral("path-is-folder"), QStringLiteral("path-is-pipe"), QStringLiteral("path-is-device"),
        // The data did not reach the disk, found out only when it is flushed (a network file
        // system, a thin-provisioned or compressed disk).
        QStringLiteral("no-space-on-fsync"), QStringLiteral("quota-on-fsync"),
        // A file system without unnamed temporary files (NFS, vfat) still saves.
        QStringLiteral("no-unnamed-files")};
    for (const QString& fault : faults) {
        for (const QString& target : targets) {
            // A file that does not exist yet cannot be immutable.
            if ((fault == QLatin1String("immutable-file") || fault == QLatin1String("path-is-pipe")
                 || fault == QLatin1String("path-is-device"))
                && target == QLatin1String("new"))
                continue;
            QTest::newRow(qPrintable(fault + QLatin1Char('/') + target)) << fault << target;
        }
    }
}

void TestSaveFaults::failedSaveKeepsThePreviousFile()
{
    QFETCH(QString, fault);
    QFETCH(QString, target);

    const bool needsMount = fault == QLatin1String("full-disk") || fault == QLatin1String("read-only-mount");
    if (needsMount && !g_noMountsReason.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Cannot mount a file system here: ") + g_noMountsReason));

    Undo undo;
    // The file (or the symlink's target) lives in its own folder, where the fault is.
    const QString area = m_dir->filePath(QStringLiteral("area"));
    QVERIFY2(makeFaultArea(area, fault, undo), std::strerror(errno));
    if (fault == QLatin1String("path-is-device") && ::geteuid() != 0)
        QSKIP("Making a device node needs root");
    const QString savePath = makeTarget(target, area, fault);
    QVERIFY(!savePath.isEmpty());

    MainWindowFixture f(false);
    f.setColour(10, 20, 30);
    f.nameBox(0)->setText(QStringLiteral("Brick"));
    QVERIFY(f.window->isPaletteChanged());
    const QString caption = f.window->windowTitle();

    if (fault == QLatin1String("full-disk")) {
        QVERIFY(fillDisk(area));
    } else if (fault == QLatin1String("read-only-mount")) {
        const QByteArray where = encoded(area);
        QVERIFY2(::mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) == 0, std::strerror(errno));
        undo.add([where] { ::umount2(where.constData(), MNT_DETACH); });
        QVERIFY2(::mount(nullptr, where.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0,
                 std::strerror(errno));
    } else if (fault == QLatin1String("immutable-file") || fault == QLatin1String("immutable-folder")) {
        const QString locked = fault == QLatin1String("immutable-file") ? area + QStringLiteral("/palette.txt") : area;
        if (!setImmutable(locked, true))
            QSKIP("Cannot set the immutable attribute here (file system or missing capability)");
        undo.add([locked] { setImmutable(locked, false); });
    }

    const QMap<QString, QByteArray> before = treeOf(m_dir->path());
    f.platform.files.answers.enqueue(savePath);
    int injected = 0;
    {
        Undo duringSave;
        const auto countAndClear = [&injected] {
            injected = huebix_fault_count();
            huebix_fault_clear();
        };
        if (fault.startsWith(QLatin1String("io-error-on-"))) {
            const int kind = fault.endsWith(QLatin1String("write")) ? HuebixFaultWrite
                           : fault.endsWith(QLatin1String("fsync")) ? HuebixFaultSync
                                                                    : HuebixFaultRename;
            huebix_fault_inject(kind, encoded(area + QLatin1Char('/')).constData());
            duringSave.add(countAndClear);
        } else if (fault.endsWith(QLatin1String("-on-fsync"))) {
            huebix_fault_inject_errno(HuebixFaultSync, encoded(area + QLatin1Char('/')).constData(),
                                      fault.startsWith(QLatin1String("quota")) ? EDQUOT : ENOSPC);
            duringSave.add(countAndClear);
        } else if (fault == QLatin1String("no-unnamed-files")) {
            // The unnamed file is asked for in the folder itself.
            huebix_fault_inject(HuebixFaultNoUnnamedFiles, encoded(area).constData());
            duringSave.add(countAndClear);
        } else if (fault == QLatin1String("file-size-limit")) {
            rlimit previous{};
            QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
            rlimit limited = previous;
            limited.rlim_cur = 1000; // a palette file is about 3 KB
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &limited) == 0);
            duringSave.add([previous] { ::setrlimit(RLIMIT_FSIZE, &previous); });
        }
        f.action("mnuFileSaveAs")->trigger();
    }
    const QMap<QString, QByteArray> after = treeOf(m_dir->path());

    if (fault == QLatin1String("none") || fault == QLatin1String("no-unnamed-files")) {
        if (fault != QLatin1String("none"))
            QVERIFY2(injected > 0, "no unnamed file was asked for");
        QCOMPARE(f.platform.messages.calls.size(), 0);
        QVERIFY(!f.window->isPaletteChanged());
        QCOMPARE(f.window->paletteState().paletteFilePath, savePath);
        const QByteArray written = contentsOf(area + QStringLiteral("/palette.txt"));
        QVERIFY(written.contains("\r\nBrick\r\n10,20,30\r\n"));
        QCOMPARE(QFileInfo(savePath).isSymLink(), target == QLatin1String("symlink"));
        QMap<QString, QByteArray> expected = before;
        expected.insert(QStringLiteral("area/palette.txt"), written);
        QCOMPARE(after, expected); // nothing else left beside it
        f.window->close();
        return;
    }

    if (fault.startsWith(QLatin1String("io-error-on-")) || fault.endsWith(QLatin1String("-on-fsync")))
        QVERIFY2(injected > 0, "the failing call was never made");
    QCOMPARE(after, before);
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().text, SaveMessage);
    QCOMPARE(f.platform.messages.calls.first().icon, MessageIcon::Exclamation);
    QCOMPARE(f.platform.messages.calls.first().buttons, MessageButtons::Ok);
    QVERIFY(f.window->isPaletteChanged());
    QCOMPARE(f.window->windowTitle(), caption);
    QCOMPARE(f.window->paletteState().paletteFilePath, QString());

    // The closing question still protects the unsaved palette.
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
    QCOMPARE(f.platform.messages.calls.size(), 2);
    QCOMPARE(f.platform.messages.calls.last().text, ClosingQuestion);
}

void TestSaveFaults::yesWithAFailedSaveKeepsThePalette_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("command");
    const QStringList faults = {QStringLiteral("removed-folder"), QStringLiteral("full-disk"),
                                QStringLiteral("immutable-file"), QStringLiteral("cancelled-dialog")};
    const QStringList commands = {QStringLiteral("close-box"), QStringLiteral("exit"), QStringLiteral("ctrl-w"),
                                  QStringLiteral("new"), QStringLiteral("open")};
    for (const QString& fault : faults) {
        for (const QString& command : commands)
            QTest::newRow(qPrintable(fault + QLatin1Char('/') + command)) << fault << command;
    }
}

// Yes to the closing question, then a save that fails or a cancelled Save As dialog: the
// program stays open and New and Open stop, with the palette still changed.
void TestSaveFaults::yesWithAFailedSaveKeepsThePalette()
{
    QFETCH(QString, fault);
    QFETCH(QString, command);
    if (fault == QLatin1String("full-disk") && !g_noMountsReason.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Cannot mount a file system here: ") + g_noMountsReason));

    Undo undo;
    const QString area = m_dir->filePath(QStringLiteral("area"));
    QVERIFY2(makeFaultArea(area, fault, undo), std::strerror(errno));
    const QString file = area + QStringLiteral("/palette.txt");

    MainWindowFixture f;
    if (fault != QLatin1String("cancelled-dialog")) {
        // A palette saved once, so Yes saves again over its file without a dialog.
        f.platform.files.answers.enqueue(file);
        f.action("mnuFileSaveAs")->trigger();
        QVERIFY(!f.window->isPaletteChanged());
    }
    if (fault == QLatin1String("removed-folder")) {
        QVERIFY(QDir(area).removeRecursively());
    } else if (fault == QLatin1String("full-disk")) {
        QVERIFY(fillDisk(area));
    } else if (fault == QLatin1String("immutable-file")) {
        if (!setImmutable(file, true))
            QSKIP("Cannot set the immutable attribute here (file system or missing capability)");
        undo.add([file] { setImmutable(file, false); });
    } else {
        f.platform.files.answers.enqueue(QString()); // the Save As dialog is cancelled
    }
    f.setColour(10, 20, 30);
    f.nameBox(1)->setText(QStringLiteral("Meadow"));
    const QString caption = f.window->windowTitle();
    const QByteArray onDisk = contentsOf(file);
    const qsizetype dialogsBefore = f.platform.files.calls.size();

    f.platform.messages.answers.enqueue(MessageAnswer::Yes);
    if (command == QLatin1String("close-box"))
        f.window->close();
    else if (command == QLatin1String("exit"))
        f.action("mnuFileExit")->trigger();
    else if (command == QLatin1String("ctrl-w"))
        QTest::keyClick(f.window.get(), Qt::Key_W, Qt::ControlModifier);
    else if (command == QLatin1String("new"))
        f.action("mnuFileNew")->trigger();
    else
        f.action("mnuFileOpen")->trigger();

    QStringList shown;
    for (const auto& call : f.platform.messages.calls)
        shown.append(call.text);
    QStringList expected{ClosingQuestion};
    if (fault != QLatin1String("cancelled-dialog"))
        expected.append(SaveMessage);
    QCOMPARE(shown, expected);
    QVERIFY(f.window->isVisible());
    QVERIFY(f.window->isPaletteChanged());
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{10, 20, 30}));
    QCOMPARE(f.nameBox(1)->text(), QStringLiteral("Meadow"));
    QCOMPARE(f.window->windowTitle(), caption);
    // Only the Save As dialog of a new palette; Open never shows its own.
    QCOMPARE(f.platform.files.calls.size(), dialogsBefore + (fault == QLatin1String("cancelled-dialog") ? 1 : 0));
    QCOMPARE(contentsOf(file), onDisk);

    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
    QVERIFY(!f.window->isVisible());
}

void TestSaveFaults::openNeverWaitsForAPipe()
{
    // The path looks like a regular file but is a named pipe when opened, as when another
    // program swaps the file for one right after the program looked at it.
    const QString area = m_dir->filePath(QStringLiteral("area"));
    QVERIFY(QDir().mkpath(area));
    const QString pipe = area + QStringLiteral("/palette.txt");
    QCOMPARE(::mkfifo(encoded(pipe).constData(), 0600), 0);

    MainWindowFixture f(false);
    f.platform.files.answers.enqueue(pipe);
    // After 5 s a writer comes and goes, so an open that waits fails the test instead of
    // hanging it.
    std::atomic<bool> finished{false};
    std::thread rescuer([&finished, name = encoded(pipe)] {
        for (int waited = 0; waited < 5000 && !finished; waited += 50)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        while (!finished) {
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    QElapsedTimer timer;
    timer.start();
    huebix_fault_inject(HuebixFaultLooksRegular, encoded(area + QLatin1Char('/')).constData());
    f.action("mnuFileOpen")->trigger();
    huebix_fault_clear();
    const qint64 elapsed = timer.elapsed();
    finished = true;
    rescuer.join();

    QVERIFY2(elapsed < 5000, "Open waited for a writer of the pipe");
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().text,
             QStringLiteral("The file\r\n\r\n") + pipe + QStringLiteral("\r\n\r\ncould not be opened."));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - New palette"));
    QCOMPARE(f.window->paletteState().paletteFilePath, QString());
    f.window->close();
}

void TestSaveFaults::openAndImportGiveUpOnAHangingRead_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("closedMeanwhile"); // the user closes the window during the wait
    QTest::newRow("open") << QStringLiteral("mnuFileOpen") << false;
    QTest::newRow("import") << QStringLiteral("mnuFileImport") << false;
    QTest::newRow("open-window-closed-meanwhile") << QStringLiteral("mnuFileOpen") << true;
    QTest::newRow("import-window-closed-meanwhile") << QStringLiteral("mnuFileImport") << true;
}

void TestSaveFaults::openAndImportGiveUpOnAHangingRead()
{
    QFETCH(QString, command);
    QFETCH(bool, closedMeanwhile);

    // A regular file whose reads never answer, as on a stalled network or special file system.
    const QString area = m_dir->filePath(QStringLiteral("area"));
    QVERIFY(QDir().mkpath(area));
    const bool import = command == QLatin1String("mnuFileImport");
    const QString file = area + (import ? QStringLiteral("/palette.gpl") : QStringLiteral("/palette.txt"));
    PaletteState state;
    resetColourMarks(state);
    state.loadedColours[0] = Rgb{10, 20, 30};
    QVERIFY(writeAll(file, import ? QByteArray("GIMP Palette\n 10 20 30\tMeadow\n")
                                  : encodePaletteFile(paletteFileLines(state.loadedNames, state.loadedColours, {}))));

    MainWindowFixture f;
    QVERIFY(f.active);
    const QString caption = f.window->windowTitle();
    f.platform.files.answers.enqueue(file);

    // What the window does while the command waits.
    int paints = 0;
    bool timerRan = false;
    bool closeRefused = false;
    EventCounter painted(f.window.get(), QEvent::Paint, paints);
    QTimer::singleShot(1000, f.window.get(), [&] {
        timerRan = true;
        f.window->update();
    });
    if (closedMeanwhile)
        QTimer::singleShot(2000, f.window.get(), [&] { closeRefused = !f.window->close(); });

    huebix_fault_inject(HuebixFaultBlockingRead, encoded(area + QLatin1Char('/')).constData());
    QElapsedTimer timer;
    timer.start();
    f.action(command.toLatin1().constData())->trigger();
    const qint64 elapsed = timer.elapsed();
    const int blockedReads = huebix_fault_count();
    huebix_fault_clear(); // the abandoned read now ends

    QVERIFY2(blockedReads > 0, "the read never reached the file");
    QVERIFY(timerRan);
    QVERIFY2(paints > 0, "the window did not repaint during the wait");
    if (closedMeanwhile) {
        QVERIFY(!closeRefused);
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.platform.messages.calls.size(), 0); // nothing is shown for a closed window
        QCOMPARE(f.window->paletteState().paletteFilePath, QString());
        return;
    }
    // The deadline is 5 s; a second more for a loaded machine.
    QVERIFY2(elapsed < 6000, qPrintable(QStringLiteral("waited %1 ms").arg(elapsed)));
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().text,
             QStringLiteral("The file\r\n\r\n") + file + QStringLiteral("\r\n\r\ncould not be opened."));
    QCOMPARE(f.platform.messages.calls.first().icon, MessageIcon::Exclamation);
    QCOMPARE(f.window->windowTitle(), caption);
    QVERIFY(!f.window->isPaletteChanged());

    // Once the file answers again, the same command reads it.
    f.platform.files.answers.enqueue(file);
    f.action(command.toLatin1().constData())->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{10, 20, 30}));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestSaveFaults::fileSizeLimitNeverEndsTheProgram()
{
    // Qt writes files of its own outside any save; a write beyond the limit fails, and the
    // program goes on.
    rlimit previous{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
    rlimit limited = previous;
    limited.rlim_cur = 1000;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &limited) == 0);
    QFile file(m_dir->filePath(QStringLiteral("state.dat")));
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const qint64 written = opened ? file.write(QByteArray(4096, 's')) : -1;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &previous) == 0);
    QVERIFY(opened);
    QVERIFY(written < 4096);
}

int main(int argc, char* argv[])
{
    // Before any thread exists, so the whole process is in the namespace.
    enterPrivateMountNamespace();
    huebix::testing::useTemporaryConfigFolder();
    huebix::HuebixApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSaveFaults tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_savefaults.moc"
