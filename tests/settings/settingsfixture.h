// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace huebix::testing {

// Settings as an earlier load could have left them in memory, so a test sees what a load overwrites.
inline Settings usedSettings()
{
    Settings settings;
    settings.customFormat = QStringLiteral("old");
    settings.formatIndex = 7;
    settings.currentFormatIndex = 9;
    settings.sortIndex = 1;
    settings.promptToSave = 0;
    settings.standardFolder = QStringLiteral("/nowhere");
    return settings;
}

// A fresh configuration folder for the native settings store and a fresh home folder
// (without a Desktop), for one test. Every test gets its own folders, so the store's
// in-process cache never carries values from one test to the next, and nothing reaches
// the user's own settings.
class TemporaryUserFolders {
public:
    TemporaryUserFolders()
        : m_oldHome(qgetenv("HOME"))
    {
        QVERIFY(m_config.isValid());
        QVERIFY(m_home.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        qputenv("HOME", QFile::encodeName(m_home.path()));
    }
    ~TemporaryUserFolders() { qputenv("HOME", m_oldHome); }
    TemporaryUserFolders(const TemporaryUserFolders&) = delete;
    TemporaryUserFolders& operator=(const TemporaryUserFolders&) = delete;

    QString configFolder() const { return m_config.path(); }
    QString home() const { return QDir::toNativeSeparators(m_home.path()); }
    // The file that holds the values of "Software\Orvande\Huebix 2004".
    QString settingsFile() const { return m_config.path() + QStringLiteral("/Orvande/Huebix 2004.conf"); }

    // Writes the settings file as another program or an older version could have left it.
    void writeSettingsFile(const QByteArray& content) const
    {
        QVERIFY(QDir().mkpath(m_config.path() + QStringLiteral("/Orvande")));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }

    QByteArray settingsFileContent() const
    {
        QFile file(settingsFile());
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }

private:
    QTemporaryDir m_config;
    QTemporaryDir m_home;
    QByteArray m_oldHome;
};

// The real store, with every read and write recorded as "read Name" / "write Name=Text".
class RecordingStore : public RegistryStringHandler {
public:
    QString readString(quint32 hive, const QString& key, const QString& valueName) override
    {
        calls.append(QStringLiteral("read ") + valueName);
        return RegistryStringHandler::readString(hive, key, valueName);
    }
    bool writeString(quint32 hive, const QString& key, const QString& valueName, const QString& data) override
    {
        calls.append(QStringLiteral("write ") + valueName + QLatin1Char('=') + data);
        return RegistryStringHandler::writeString(hive, key, valueName, data);
    }
    QStringList writes() const
    {
        QStringList result;
        for (const QString& call : calls) {
            if (call.startsWith(QLatin1String("write ")))
                result.append(call.mid(6));
        }
        return result;
    }
    QStringList calls;
};

// One stored value as the program reads it.
inline QString storedValue(const QString& valueName)
{
    RegistryStringHandler store;
    return store.readString(HKEY_CURRENT_USER_HIVE, QStringLiteral("Software\\Orvande\\Huebix 2004"), valueName);
}

} // namespace huebix::testing
