// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

// Root key handle values as the store's callers pass them.
constexpr quint32 HKEY_CURRENT_USER_HIVE = 0x80000001u;

// The largest settings file that is read. The five settings take a few hundred bytes; a
// larger file is not the program's, and is neither read nor overwritten.
constexpr qint64 MaxSettingsFileBytes = 64 * 1024;

// String values under a key of the per-user settings store (the registry on Windows,
// the native QSettings store elsewhere). A key "Software\Org\App" is the store of
// organisation Org and application App; any deeper parts are groups inside it.
// Every failure reads as empty text or false.
class RegistryStringHandler {
public:
    RegistryStringHandler() = default;
    virtual ~RegistryStringHandler() = default;

    // The stored text, or "" when the key or value is missing, is not a string, or fails.
    virtual QString readString(quint32 hive, const QString& key, const QString& valueName);
    // True when the value was stored; creates the key when needed.
    virtual bool writeString(quint32 hive, const QString& key, const QString& valueName,
                             const QString& data);
    // True when the value was deleted.
    virtual bool deleteValue(quint32 hive, const QString& key, const QString& valueName);
    // True when the key was deleted.
    virtual bool deleteKey(quint32 hive, const QString& key);

    // The key path without leading and trailing backslashes.
    static QString trimKeyPath(const QString& keyPath);
};

} // namespace huebix
