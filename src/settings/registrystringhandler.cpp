// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/registrystringhandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace huebix {

namespace {

// Where a key path lives in QSettings: "Software\Org\App\Deeper\Parts" is the native
// store of organisation Org and application App, group "Deeper/Parts".
struct KeyLocation {
    QString organisation;
    QString application;
    QString group;
};

std::optional<KeyLocation> locateKey(quint32 hive, const QString& keyPath)
{
    if (hive != HKEY_CURRENT_USER_HIVE)
        return std::nullopt;
    const QStringList parts = RegistryStringHandler::trimKeyPath(keyPath).split(QLatin1Char('\\'));
    if (parts.size() < 3 || parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // An empty part ("A\\B") names no key; "/" would split a part into QSettings groups.
    for (const QString& part : parts) {
        if (part.isEmpty() || part.contains(QLatin1Char('/')))
            return std::nullopt;
    }
    return KeyLocation{parts.at(1), parts.at(2), parts.mid(3).join(QLatin1Char('/'))};
}

// QSettings reads both separators in a key name as group separators.
bool isPlainValueName(const QString& valueName)
{
    return !valueName.isEmpty() && !valueName.contains(QLatin1Char('/'))
        && !valueName.contains(QLatin1Char('\\'));
}

#ifdef Q_OS_UNIX
// The folder of the per-user settings files, learnt from a store of a name no one uses, so
// that finding it reads no file that could be in the way. (On Windows the store is the
// registry, with no files to check.)
QString userSettingsFolder()
{
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("Huebix settings folder probe"), QStringLiteral("probe"));
    return QFileInfo(QFileInfo(probe.fileName()).path()).path();
}
#endif

// QSettings reads its files whole when it opens them: a named pipe in their place would
// block the program for ever, a device such as /dev/zero would never end, and a file of
// gigabytes would take as long and as much memory. Only regular files (and missing ones)
// no larger than MaxSettingsFileBytes may be read; anything else makes the key unreadable,
// and unwritable, so the file stays as the user has it.
bool filesAreSafeToRead(const KeyLocation& location)
{
#ifndef Q_OS_UNIX
    Q_UNUSED(location);
    return true; // the registry, not files
#else
    const QString folder = userSettingsFolder();
    const QString files[] = {folder + QLatin1Char('/') + location.organisation + QLatin1Char('/')
                                 + location.application + QStringLiteral(".conf"),
                             folder + QLatin1Char('/') + location.organisation + QStringLiteral(".conf")};
    for (const QString& file : files) {
        struct stat status {};
        if (::stat(QFile::encodeName(file).constData(), &status) != 0 || S_ISDIR(status.st_mode))
            continue;
        if (!S_ISREG(status.st_mode) || status.st_size > MaxSettingsFileBytes)
            return false;
    }
    return true;
#endif
}

// QSettings makes every folder on the way to its file. Without a home folder (an account
// whose home was removed, a wrong HOME) that would build a home that is not there, so
// nothing is stored then, as when the settings folder cannot be written.
bool homeFolderExists()
{
#ifndef Q_OS_UNIX
    return true; // the registry, not files
#else
    return QFileInfo(QDir::homePath()).isDir();
#endif
}

std::unique_ptr<QSettings> openKey(const KeyLocation& location)
{
    if (!filesAreSafeToRead(location))
        return nullptr;
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                location.organisation, location.application);
    // Only this exact key counts: no organisation-wide or system-wide values.
    settings->setFallbacksEnabled(false);
    if (!location.group.isEmpty())
        settings->beginGroup(location.group);
    return settings;
}

// The key exists when it holds a value or a sub-key.
bool keyExists(QSettings& settings)
{
    return !settings.allKeys().isEmpty();
}

// A file that could not be read to its end (FormatError) still gives every line that could
// be read, and is rewritten whole on the next write; QSettings reports this only to the
// first object that reads the file in a process. Only a file that cannot be read or
// written at all (AccessError) is a failure, so every object of a process agrees.
bool isUsable(const QSettings& settings)
{
    return settings.status() != QSettings::AccessError;
}

// How long a change waits for the store's lock before it is given up, unstored.
constexpr int LockWaitMilliseconds = 2000;
// A lock file of QSettings holds a process number and two names; anything much larger
// is not one, and would be read whole.
constexpr qint64 MaxLockFileBytes = 4096;

// QSettings takes a lock file beside its file for every change and waits for it without a
// limit: a folder in its place makes it retry for ever, a named pipe blocks its read, a
// file of garbage stalls it until the garbage is old enough to count as stale (30 s).
// A change goes ahead only when the lock is a regular file (or missing) and is not held
// beyond LockWaitMilliseconds, so QSettings then finds it free at once. A lock file that
// has already been waited for in vain, and is unchanged since, is not waited for again: a
// restore of the five settings costs one wait, not five.
bool lockCanBeTaken(const QSettings& settings)
{
#ifndef Q_OS_UNIX
    Q_UNUSED(settings);
    return true; // the registry, not files
#else
    struct LockFileIdentity {
        QString path;
        dev_t device = 0;
        ino_t inode = 0;
        timespec modified{};
        bool operator==(const LockFileIdentity& other) const
        {
            return path == other.path && device == other.device && inode == other.inode
                && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
        }
    };
    static LockFileIdentity waitedInVain;

    const QString lockPath = settings.fileName() + QStringLiteral(".lock");
    struct stat status {};
    LockFileIdentity identity;
    if (::lstat(QFile::encodeName(lockPath).constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode) || status.st_size > MaxLockFileBytes)
            return false;
        identity = LockFileIdentity{lockPath, status.st_dev, status.st_ino, status.st_mtim};
    }
    // Only a lock held by someone else waits; one that cannot be made at all (no folder
    // yet, no permission) fails in QSettings at once, as any other failure to store does.
    QLockFile lock(lockPath);
    if (lock.tryLock(identity.path.isEmpty() || !(identity == waitedInVain) ? LockWaitMilliseconds : 0)) {
        lock.unlock();
        return true;
    }
    if (lock.error() != QLockFile::LockFailedError)
        return true;
    waitedInVain = identity;
    return false;
#endif
}

bool syncSucceeded(QSettings& settings)
{
    settings.sync();
    return isUsable(settings);
}

} // namespace

QString RegistryStringHandler::readString(quint32 hive, const QString& key, const QString& valueName)
{
    const auto location = locateKey(hive, key);
    if (!location || !isPlainValueName(valueName))
        return QString();
    const auto settings = openKey(*location);
    if (!settings || !isUsable(*settings))
        return QString();
    const QVariant value = settings->value(valueName);
    // Numbers, lists and other typed values are not string values.
    if (value.typeId() != QMetaType::QString)
        return QString();
    QString text = value.toString();
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

bool RegistryStringHandler::writeString(quint32 hive, const QString& key, const QString& valueName,
                                        const QString& data)
{
    const auto location = locateKey(hive, key);
    if (!location || !isPlainValueName(valueName))
        return false;
    if (!homeFolderExists())
        return false;
    const auto settings = openKey(*location);
    // Nothing is changed on the object unless the lock is free: its destructor would sync.
    if (!settings || !isUsable(*settings) || !lockCanBeTaken(*settings))
        return false;
    settings->setValue(valueName, data);
    return syncSucceeded(*settings);
}

bool RegistryStringHandler::deleteValue(quint32 hive, const QString& key, const QString& valueName)
{
    const auto location = locateKey(hive, key);
    if (!location || !isPlainValueName(valueName) || !homeFolderExists())
        return false;
    const auto settings = openKey(*location);
    if (!settings || !isUsable(*settings) || !settings->contains(valueName) || !lockCanBeTaken(*settings))
        return false;
    settings->remove(valueName);
    return syncSucceeded(*settings);
}

bool RegistryStringHandler::deleteKey(quint32 hive, const QString& key)
{
    const auto location = locateKey(hive, key);
    if (!location || !homeFolderExists())
        return false;
    const auto settings = openKey(*location);
    // Like the registry, a key with sub-keys is not deleted.
    if (!settings || !isUsable(*settings) || !keyExists(*settings)
        || !settings->childGroups().isEmpty() || !lockCanBeTaken(*settings))
        return false;
    settings->remove(QString());
    return syncSucceeded(*settings);
}

QString RegistryStringHandler::trimKeyPath(const QString& keyPath)
{
    qsizetype first = 0;
    qsizetype end = keyPath.size();
    while (first < end && keyPath.at(first) == QLatin1Char('\\'))
        ++first;
    while (end > first && keyPath.at(end - 1) == QLatin1Char('\\'))
        --end;
    return keyPath.mid(first, end - first);
}

} // namespace huebix
