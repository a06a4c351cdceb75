// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/atomicfile.h"
#include "palette/regularfile.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

namespace huebix {

namespace {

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
    if (handle < 0 || ::fsync(handle) == 0)
        return false;
    return errno == EIO || errno == ENOSPC || errno == EDQUOT;
}
#endif

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
#ifdef Q_OS_UNIX
    const FileSizeSignalIgnored fileSizeSignalIgnored;
#endif
    // QSaveFile writes a temporary file beside the target (following a symbolic link to
    // its target) and renames it over the target only in commit(); the destructor removes
    // the temporary file whenever commit() is not reached. Its rename would put the file in
    // place of a named pipe or a device, and through a link even replace /dev/null: only
    // a regular file, or no file yet, is ever replaced.
    if (!isSaveTarget(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Unbuffered, every byte reaches the system inside write(), so its result tells the whole
    // story: no buffer is left for commit() to flush, whose failure commit() would overlook and
    // still replace the file with a cut one. A flush here would have nothing to report.
    bool written = file.write(bytes) == bytes.size();
#ifdef Q_OS_UNIX
    written = written && !syncFailed(file.handle());
#endif
    // Looked at again just before the rename, in case the path changed while writing.
    if (!written || !isSaveTarget(path)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace huebix
