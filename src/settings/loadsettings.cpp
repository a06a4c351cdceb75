// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include "colour/codeformats.h"

#include <exception>
#include <optional>

namespace huebix {

namespace {

// A stored number: exactly one of "0" .. QString::number(largest), as the program writes
// them (no sign, blank or leading zero); empty text counts as emptyMeans.
std::optional<qint16> parseStoredNumber(const QString& text, int emptyMeans, int largest)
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
bool readStoredSettings(Settings& settings, RegistryStringHandler& store, bool copyJavaScriptNames)
{
    getDesktopFolder(settings);
    const auto read = [&store](const QString& valueName) {
        return store.readString(HKEY_CURRENT_USER_HIVE, SettingsKey, valueName);
    };

    const QString customFormat = read(CustomFormatValueName);
    if (customFormat.size() > CustomFormatMaxLength)
        return false;
    settings.customFormat = customFormat;

    // Any stored index of a format, whatever order the formats are listed in.
    const auto formatIndex = parseStoredNumber(read(FormatIndexValueName), 0, LargestStoredCodeFormat);
    if (!formatIndex || !codeFormatRecord(*formatIndex))
        return false;
    settings.formatIndex = *formatIndex;
    if (!copyJavaScriptNames)
        settings.currentFormatIndex = *formatIndex;

    const auto sortIndex = parseStoredNumber(read(SortIndexValueName), 0, 1);
    if (!sortIndex)
        return false;
    settings.sortIndex = *sortIndex;

    const auto promptToSave = parseStoredNumber(read(PromptToSaveValueName), 1, 1);
    if (!promptToSave)
        return false;
    settings.promptToSave = *promptToSave;

    QString standardFolder = read(StandardFolderValueName);
    if (standardFolder.isEmpty())
        standardFolder = settings.defaultFolder;
    if (!isUsableFolder(standardFolder))
        return false;
    settings.standardFolder = standardFolder;
    return true;
}

void restoreDefaultSettings(Settings& settings, RegistryStringHandler& store)
{
    settings.customFormat.clear();
    settings.formatIndex = 0;
    settings.currentFormatIndex = 0;
    settings.sortIndex = 0;
    settings.promptToSave = 1;
    settings.standardFolder = settings.defaultFolder;

    // A value that cannot be stored stays as it was; the next start finds it again.
    const auto write = [&store](const QString& valueName, const QString& text) {
        store.writeString(HKEY_CURRENT_USER_HIVE, SettingsKey, valueName, text);
    };
    write(CustomFormatValueName, settings.customFormat);
    write(FormatIndexValueName, QStringLiteral("0"));
    write(SortIndexValueName, QStringLiteral("0"));
    write(PromptToSaveValueName, QStringLiteral("1"));
    write(StandardFolderValueName, settings.standardFolder);
}

} // namespace

bool loadSettings(Settings& settings, RegistryStringHandler& store, bool copyJavaScriptNames)
{
    bool usable = false;
    try {
        usable = readStoredSettings(settings, store, copyJavaScriptNames);
    } catch (const std::exception&) {
        // A store that fails while being read counts as holding unusable settings.
        usable = false;
    }
    if (usable)
        return false;
    restoreDefaultSettings(settings, store);
    return true;
}

} // namespace huebix
