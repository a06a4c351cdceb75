// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace huebix {

bool getDesktopFolder(Settings& settings)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Without a desktop folder the default standard folder would be unusable, and every
    // start would restore the defaults and report it again.
    if (!isUsableFolder(QDir::toNativeSeparators(folder)))
        folder = QDir::homePath();
    // Without a home folder at all, the folder the program was started in, or the root.
    if (!isUsableFolder(QDir::toNativeSeparators(folder)))
        folder = QDir::currentPath();
    if (!isUsableFolder(QDir::toNativeSeparators(folder)))
        folder = QDir::rootPath();
    settings.defaultFolder = QDir::toNativeSeparators(folder);
    return !settings.defaultFolder.isEmpty();
}

bool isUsableFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (QDir(path).isRoot())
        return QFileInfo(path).isDir();

    QString folder = path;
    const QString separator = pathSeparator();
    if (folder.size() >= 4 && folder.endsWith(separator))
        folder.chop(separator.size());

    // The parent's listing shows the name as the file system spells it, so a path that
    // differs only in letter case does not match.
    const QFileInfo info(folder);
    const QStringList names = info.dir().entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return names.contains(lastPathPart(folder, separator), Qt::CaseSensitive) && info.isDir();
}

QString lastPathPart(const QString& text, const QString& separator)
{
    if (separator.isEmpty())
        return text;
    const qsizetype last = text.lastIndexOf(separator);
    if (last < 0)
        return text;
    return text.mid(last + separator.size());
}

QString trimChosenFolder(const QString& path)
{
    const QString separator = pathSeparator();
    if (path.endsWith(separator) && !QDir(path).isRoot())
        return path.chopped(separator.size());
    return path;
}

QString pathSeparator()
{
    return QString(QDir::separator());
}

} // namespace huebix
