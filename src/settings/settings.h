#pragma once

#include <QString>

namespace huebix {

class RegistryStringHandler;

// The in-memory copy of the five user settings, plus the desktop folder.
struct Settings {
    QString CustomFormat;
    qint16 FormatIndex = 0;
    qint16 CurrentFormatIndex = 0;
    qint16 SortIndex = 0;
    qint16 PromptToSave = 0;
    QString StandardFolder;
    QString DefaultFolder;
};

// The key under HKEY_CURRENT_USER that holds the settings.
inline const QString SettingsKey = QStringLiteral("Software\\Orvande\\Huebix 2004");

inline const QString UnusableSettingsMessage =
    QStringLiteral("Unusable settings found in Registry. Default settings restored.");

// Reads and checks the five settings. When one is unusable, restores and writes all
// five defaults and returns true: the caller then shows UnusableSettingsMessage.
// copyJavaScriptNames: while true, CurrentFormatIndex is kept unless the defaults are restored.
bool LoadSettings(Settings& settings, RegistryStringHandler& store, bool copyJavaScriptNames);

// Sets DefaultFolder to the user's desktop folder ("" when there is none); false when unknown.
bool GetDesktopFolder(Settings& settings);

// A folder the file dialogs can start in: an existing directory listed under exactly
// the path's last part (letter case counts), or a file-system root that is a directory.
bool IsUsableFolder(const QString& path);

// The part of text after the last separator; the whole text when there is none.
QString LastPathPart(const QString& text, const QString& separator);

// The platform's path separator for LastPathPart on file paths ("\" on Windows, "/" elsewhere).
QString PathSeparator();

} // namespace huebix
