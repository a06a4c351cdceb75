// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/regularfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace huebix {

namespace {

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

bool openRegularFileForReading(QFile& file, const QString& path)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK makes the open of a named pipe return at once instead of waiting for a
    // writer; the check of what was opened then comes from the open file itself, so no
    // swap after a look at the path can slip a pipe or a device in.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat status {};
    const int flags = ::fcntl(handle, F_GETFL);
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0
        || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    return true;
#else
    file.setFileName(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
#endif
}

bool isSaveTarget(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT;
    if (S_ISREG(status.st_mode))
        return true;
    return S_ISLNK(status.st_mode) && ::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode);
#else
    const QFileInfo info(path);
    return info.isFile() || (!info.exists() && !info.isSymLink());
#endif
}

FileStamp stampOf(const QString& path, const QByteArray& bytes)
{
    return FileStamp{path, bytes.size(), digestOf(bytes)};
}

bool changedSince(const QString& path, const FileStamp& stamp)
{
    if (stamp.path.isEmpty() || stamp.path != path)
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    QFile file;
    if (!openRegularFileForReading(file, path))
        return true;
    // One byte more than recorded is enough to see that the file grew.
    const QByteArray bytes = file.read(stamp.size + 1);
    if (file.error() != QFileDevice::NoError)
        return true;
    return bytes.size() != stamp.size || digestOf(bytes) != stamp.digest;
}

} // namespace huebix
