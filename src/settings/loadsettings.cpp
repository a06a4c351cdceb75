#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include "colour/codeformats.h"

#include <exception>
#include <optional>

namespace huebix {

namespace {

// A stored number: exactly one of "0" .. QString::number(largest), as the program writes
// them (no sign, blank or leading zero); empty text counts as emptyMeans.
std::optional<qint16> ParseStoredNumber(const QString& text, int emptyMeans, int largest)
{
    const QString checked = text.isEmpty() ? QString::number(emptyMeans) : text;
    for (int number = 0; number <= largest; ++number) {
        if (checked == QString::number(number))
            return static_cast<qint16>(number);
    }
    return std::nullopt;
}

// Reads the five values in their fixed order into settings; false at the first unusable one,
// leaving the values after it unread.
bool ReadStoredSettings(Settings& settings, RegistryStringHandler& store, bool copyJavaScriptNames)
{
    GetDesktopFolder(settings);
    const auto read = [&store](const QString& valueName) {
        return store.ReadString(HKEY_CURRENT_USER_HIVE, SettingsKey, valueName);
    };

    const QString customFormat = read(CustomFormatValueName);
    if (customFormat.size() > CustomFormatMaxLength)
        return false;
    settings.CustomFormat = customFormat;

    const auto formatIndex = ParseStoredNumber(read(FormatIndexValueName), 0, CodeFormatCount - 1);
    if (!formatIndex)
        return false;
    settings.FormatIndex = *formatIndex;
    if (!copyJavaScriptNames)
        settings.CurrentFormatIndex = *formatIndex;

    const auto sortIndex = ParseStoredNumber(read(SortIndexValueName), 0, 1);
    if (!sortIndex)
        return false;
    settings.SortIndex = *sortIndex;

    const auto promptToSave = ParseStoredNumber(read(PromptToSaveValueName), 1, 1);
    if (!promptToSave)
        return false;
    settings.PromptToSave = *promptToSave;

    QString standardFolder = read(StandardFolderValueName);
    if (standardFolder.isEmpty())
        standardFolder = settings.DefaultFolder;
    if (!IsUsableFolder(standardFolder))
        return false;
    settings.StandardFolder = standardFolder;
    return true;
}

void RestoreDefaultSettings(Settings& settings, RegistryStringHandler& store)
{
    settings.CustomFormat.clear();
    settings.FormatIndex = 0;
    settings.CurrentFormatIndex = 0;
    settings.SortIndex = 0;
    settings.PromptToSave = 1;
    settings.StandardFolder = settings.DefaultFolder;

    // A value that cannot be stored stays as it was; the next start finds it again.
    const auto write = [&store](const QString& valueName, const QString& text) {
        store.WriteString(HKEY_CURRENT_USER_HIVE, SettingsKey, valueName, text);
    };
    write(CustomFormatValueName, settings.CustomFormat);
    write(FormatIndexValueName, QStringLiteral("0"));
    write(SortIndexValueName, QStringLiteral("0"));
    write(PromptToSaveValueName, QStringLiteral("1"));
    write(StandardFolderValueName, settings.StandardFolder);
}

} // namespace

bool LoadSettings(Settings& settings, RegistryStringHandler& store, bool copyJavaScriptNames)
{
    bool usable = false;
    try {
        usable = ReadStoredSettings(settings, store, copyJavaScriptNames);
    } catch (const std::exception&) {
        // A store that fails while being read counts as holding unusable settings.
        usable = false;
    }
    if (usable)
        return false;
    RestoreDefaultSettings(settings, store);
    return true;
}

} // namespace huebix
