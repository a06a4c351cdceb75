// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

class RegistryStringHandler;

// The in-memory copy of the five user settings, plus the desktop folder.
struct Settings {
    QString customFormat;
    qint16 formatIndex = 0;
    qint16 currentFormatIndex = 0;
    qint16 sortIndex = 0;
    qint16 promptToSave = 0;
    QString standardFolder;
    QString defaultFolder;
};

// The key under HKEY_CURRENT_USER that holds the settings.
inline const QString SettingsKey = QStringLiteral("Software\\Orvande\\Huebix 2004");

inline const QString UnusableSettingsMessage =
    QStringLiteral("Unusable settings found in Registry. Default settings restored.");

// The names of the five stored values under SettingsKey.
inline const QString CustomFormatValueName = QStringLiteral("CustomFormat");
inline const QString FormatIndexValueName = QStringLiteral("FormatIndex");
inline const QString SortIndexValueName = QStringLiteral("SortIndex");
inline const QString PromptToSaveValueName = QStringLiteral("PromptToSave");
inline const QString StandardFolderValueName = QStringLiteral("StandardFolder");

// The longest custom template that is stored, typed or kept after a token is inserted.
constexpr int CustomFormatMaxLength = 250;

// Reads and checks the five settings. When one is unusable, restores and writes all
// five defaults and returns true: the caller then shows UnusableSettingsMessage.
// copyJavaScriptNames: while true, currentFormatIndex is kept unless the defaults are restored.
bool loadSettings(Settings& settings, RegistryStringHandler& store, bool copyJavaScriptNames);

// Sets defaultFolder to the user's desktop folder, or to the home folder when the desktop
// folder is not a usable folder (many Linux users have none); false when neither is known.
bool getDesktopFolder(Settings& settings);

// A folder the file dialogs can start in: an existing directory listed under exactly
// the path's last part (letter case counts), or a file-system root that is a directory.
bool isUsableFolder(const QString& path);

// The part of text after the last separator; the whole text when there is none.
QString lastPathPart(const QString& text, const QString& separator);

// A folder as the folder chooser gave it, with one trailing separator removed unless it is
// a file-system root ("/", "C:\"), which keeps it.
QString trimChosenFolder(const QString& path);

// The platform's path separator for lastPathPart on file paths ("\" on Windows, "/" elsewhere).
QString pathSeparator();

} // namespace huebix
