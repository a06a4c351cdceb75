// SPDX-License-Identifier: GPL-3.0-or-later
// A save that is killed after its temporary file got a name and before the rename over the
// palette leaves ".name.txt.huebix-save-AbC123" beside it for ever. The next save of that
// palette removes such files, and nothing else: a file is removed only when the program can
// tell from its name alone that it made it, as no person or other program names a file so.
#include "palette/leftovers.h"
#include "palette/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace huebix {

namespace {

// The name says the program made the file; the rest says no one has taken it over since:
// a regular file of the user's (not a link, a folder or someone else's file), not linked
// under another name, and not written in the last moments (a save of another copy of the
// program may be on its way).
bool isLeftover(const QString& filePath, const QDateTime& olderThan)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::lstat(QFile::encodeName(filePath).constData(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_nlink != 1 || status.st_uid != ::geteuid())
        return false;
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(status.st_mtime);
    return modified < olderThan;
#else
    const QFileInfo entry(filePath);
    return !entry.isSymLink() && entry.isFile() && entry.lastModified() < olderThan;
#endif
}

} // namespace

void removeLeftoverTemporaries(const QString& path, const QDateTime& olderThan)
{
    // The temporary file lies beside the file that was replaced, behind any symbolic links.
    const QFileInfo target(QFileInfo(path).canonicalFilePath());
    if (target.filePath().isEmpty())
        return;
    const QString fileName = target.fileName();
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!isSaveTemporaryName(name, fileName))
            continue;
        const QString filePath = folder.filePath(name);
        if (isLeftover(filePath, olderThan))
            QFile::remove(filePath);
    }
}

} // namespace huebix
