// SPDX-License-Identifier: GPL-3.0-or-later
// A save that is killed after its temporary file got a name and before the rename over the
// palette leaves "name.txt.AbCdEf" beside it for ever. The next save of that palette removes
// such files, but only those that are certainly its own.
#include "palette/leftovers.h"
#include "palette/palettefile.h"
#include "palette/palettelines.h"
#include "palette/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace huebix {

namespace {

// The temporary file's name is the file's name, a dot and six random ASCII letters. Six
// letters in one case, or a capital and five small ones, read as a word ("backup", "Backup",
// "BACKUP") that a person could have chosen, so such a name is never taken for a leftover.
bool isTemporarySuffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    int upper = 0;
    for (const QChar c : suffix) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            ++upper;
        else if (c.unicode() < 'a' || c.unicode() > 'z')
            return false;
    }
    const bool capitalised = upper == 1 && suffix.front().isUpper();
    return upper != 0 && upper != 6 && !capitalised;
}

// A leftover is a whole palette file of this program (it was complete before it got its
// name), older than the save, owned by the user and not linked under another name.
bool isLeftover(const QFileInfo& entry, const QDateTime& olderThan)
{
    if (entry.isSymLink() || !entry.isFile() || entry.size() > MaxPaletteFileBytes
        || entry.lastModified() >= olderThan)
        return false;
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::lstat(QFile::encodeName(entry.filePath()).constData(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_nlink != 1 || status.st_uid != ::geteuid())
        return false;
#endif
    QFile file;
    if (!openRegularFileForReading(file, entry.filePath()))
        return false;
    const QByteArray header = paletteFileHeaderBytes();
    return file.read(header.size()) == header;
}

} // namespace

void removeLeftoverTemporaries(const QString& path, const QDateTime& olderThan)
{
    // The temporary file lies beside the file that was replaced, behind any symbolic links.
    const QFileInfo target(QFileInfo(path).canonicalFilePath());
    if (target.filePath().isEmpty())
        return;
    const QString prefix = target.fileName() + QLatin1Char('.');
    const QDir folder = target.absoluteDir();
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.startsWith(prefix) && isTemporarySuffix(QStringView(name).sliced(prefix.size()))
            && isLeftover(entry, olderThan))
            QFile::remove(entry.filePath());
    }
}

} // namespace huebix
