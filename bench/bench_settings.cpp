// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and checking the five stored settings, as the main window and both dialogs do.
#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include <benchmark/benchmark.h>

namespace {

using namespace huebix;

void loadSettingsBench(benchmark::State& state)
{
    RegistryStringHandler store;
    const auto write = [&store](const QString& name, const QString& value) {
        store.writeString(HKEY_CURRENT_USER_HIVE, SettingsKey, name, value);
    };
    write(CustomFormatValueName, QStringLiteral("#%UR%%UG%%UB%"));
    write(FormatIndexValueName, QStringLiteral("4"));
    write(SortIndexValueName, QStringLiteral("1"));
    write(PromptToSaveValueName, QStringLiteral("1"));
    write(StandardFolderValueName, QString());
    for (auto _ : state) {
        Settings settings;
        if (loadSettings(settings, store, false)) {
            state.SkipWithError("the stored settings were found unusable");
            break;
        }
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(loadSettingsBench)->Name("LoadSettings")->Unit(benchmark::kMillisecond);

} // namespace
