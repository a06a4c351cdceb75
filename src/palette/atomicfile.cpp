// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/atomicfile.h"
#include "palette/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace huebix {

namespace {

const QLatin1String TemporaryMark(".huebix-save-");
constexpr int TemporaryRandomLength = 6;
const char TemporaryAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isTemporaryRandomCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
}

#ifdef Q_OS_UNIX
// A write beyond the process's file-size limit raises SIGXFSZ, which ends the program by
// default; while saving, it is ignored so that the write fails with EFBIG instead.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        m_restore = sigaction(SIGXFSZ, &ignore, &m_previous) == 0;
    }
    ~FileSizeSignalIgnored()
    {
        if (m_restore)
            sigaction(SIGXFSZ, &m_previous, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction m_previous {};
    bool m_restore = false;
};

// Errors of the final sync that mean the bytes did not reach the disk; other errors
// (a file system that cannot sync) say nothing about the data.
bool syncFailed(int handle)
{
    if (::fsync(handle) == 0)
        return false;
    return errno == EIO || errno == ENOSPC || errno == EDQUOT;
}

bool writeWhole(int handle, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(handle, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// The file being written: an open handle and, once it has one, its name in the folder.
// Whatever happens before the rename, the destructor closes the handle and removes the name,
// so a failed save leaves nothing behind.
class TemporaryFile {
public:
    // Opens a new file in folder, unnamed where the system can, else under a fresh
    // saveTemporaryName of fileName; mode is applied when the file replaces one of that mode.
    bool open(const QByteArray& folder, const QString& fileName, mode_t mode, bool keepMode)
    {
        m_folder = folder;
        m_fileName = fileName;
#ifdef O_TMPFILE
        // Systems and file systems without unnamed files refuse in several ways (EOPNOTSUPP,
        // EISDIR, EINVAL, ...); any refusal falls back to a named file, which then reports
        // the errors that matter (no permission, read-only, full).
        // The unnamed file gets its name through /proc; without /proc it could never get one.
        if (::access("/proc/self/fd", X_OK) == 0)
            m_handle = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#endif
        if (m_handle < 0 && !openNamed())
            return false;
        // A new file gets the usual mode (0666 less the umask, from the open); a replaced
        // file keeps its own.
        return !keepMode || ::fchmod(m_handle, mode) == 0;
    }

    int handle() const { return m_handle; }

    // Gives the file its final name target (a path in the same folder); false leaves target
    // as it was.
    bool putInPlace(const QByteArray& target)
    {
        if (m_name.isEmpty() && !linkUnnamed())
            return false;
        if (::rename(m_name.constData(), target.constData()) != 0)
            return false;
        m_name.clear(); // it is the target now
        return true;
    }

    ~TemporaryFile()
    {
        if (m_handle >= 0)
            ::close(m_handle);
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }

    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

private:
    QByteArray freshName() const
    {
        return m_folder + '/' + QFile::encodeName(saveTemporaryName(m_fileName));
    }

    bool openNamed()
    {
        // A name already taken (a leftover, another copy's save) is passed over.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = freshName();
            m_handle = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (m_handle >= 0) {
                m_name = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    // An unnamed file cannot take the place of an existing one directly: it gets a
    // temporary name first, then the rename replaces the target in one step.
    bool linkUnnamed()
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_handle);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = freshName();
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_name = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    QByteArray m_folder;
    QString m_fileName;
    QByteArray m_name; // empty while the file has no name of its own
    int m_handle = -1;
};
#endif

} // namespace

QString saveTemporaryName(const QString& fileName)
{
    QString name = QLatin1Char('.') + fileName + TemporaryMark;
    constexpr int alphabetSize = sizeof TemporaryAlphabet - 1;
    for (int i = 0; i < TemporaryRandomLength; ++i)
        name += QLatin1Char(TemporaryAlphabet[QRandomGenerator::global()->bounded(alphabetSize)]);
    return name;
}

bool isSaveTemporaryName(const QString& name, const QString& fileName)
{
    const qsizetype prefixLength = 1 + fileName.size() + TemporaryMark.size();
    if (fileName.isEmpty() || name.size() != prefixLength + TemporaryRandomLength
        || !name.startsWith(QLatin1Char('.')) || QStringView(name).sliced(1, fileName.size()) != fileName
        || QStringView(name).sliced(1 + fileName.size(), TemporaryMark.size()) != TemporaryMark)
        return false;
    for (const QChar c : QStringView(name).sliced(prefixLength)) {
        if (!isTemporaryRandomCharacter(c))
            return false;
    }
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // Only a regular file, or no file yet, is ever replaced: a rename would put the file in
    // place of a named pipe or a device, and through a link even replace /dev/null.
    if (!isSaveTarget(path))
        return false;
#ifdef Q_OS_UNIX
    const FileSizeSignalIgnored fileSizeSignalIgnored;
    // Through a symbolic link the file it finally names is replaced, so the link stays; the
    // temporary file lies beside that file, as a rename works only within one file system.
    const QFileInfo given(path);
    const QString canonical = given.canonicalFilePath();
    const QFileInfo target(canonical.isEmpty() ? given.absoluteFilePath() : canonical);
    const QByteArray targetName = QFile::encodeName(target.filePath());
    const QByteArray folder = QFile::encodeName(target.absolutePath());

    struct stat existing {};
    const bool replacing = ::stat(targetName.constData(), &existing) == 0;
    TemporaryFile file;
    if (!file.open(folder, target.fileName(), existing.st_mode & 07777, replacing))
        return false;
    if (!writeWhole(file.handle(), bytes) || syncFailed(file.handle()))
        return false;
    // Looked at again just before the rename, in case the path changed while writing.
    if (!isSaveTarget(path))
        return false;
    return file.putInPlace(targetName);
#else
    // QSaveFile writes a temporary file beside the target and renames it over the target
    // only in commit(); the destructor removes the temporary file whenever commit() is not
    // reached.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size() || !isSaveTarget(path)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
#endif
}

} // namespace huebix
