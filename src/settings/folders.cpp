#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace huebix {

bool GetDesktopFolder(Settings& settings)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Without a desktop folder the default standard folder would be unusable, and every
    // start would restore the defaults and report it again.
    if (!IsUsableFolder(QDir::toNativeSeparators(folder)))
        folder = QDir::homePath();
    settings.DefaultFolder = QDir::toNativeSeparators(folder);
    return !settings.DefaultFolder.isEmpty();
}

bool IsUsableFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (QDir(path).isRoot())
        return QFileInfo(path).isDir();

    QString folder = path;
    const QString separator = PathSeparator();
    if (folder.size() >= 4 && folder.endsWith(separator))
        folder.chop(separator.size());

    // The parent's listing shows the name as the file system spells it, so a path that
    // differs only in letter case does not match.
    const QFileInfo info(folder);
    const QStringList names = info.dir().entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return names.contains(LastPathPart(folder, separator), Qt::CaseSensitive) && info.isDir();
}

QString LastPathPart(const QString& text, const QString& separator)
{
    if (separator.isEmpty())
        return text;
    const qsizetype last = text.lastIndexOf(separator);
    if (last < 0)
        return text;
    return text.mid(last + separator.size());
}

QString TrimChosenFolder(const QString& path)
{
    const QString separator = PathSeparator();
    if (path.endsWith(separator) && !QDir(path).isRoot())
        return path.chopped(separator.size());
    return path;
}

QString PathSeparator()
{
    return QString(QDir::separator());
}

} // namespace huebix
