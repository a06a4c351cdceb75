// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and checking the five stored settings, as the main window and both dialogs do.
#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include <QFile>
#include <QSettings>

#include <benchmark/benchmark.h>
#include <unistd.h>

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

// A start beside a settings file of 2 GB (a hole, as truncate makes it): the file is not
// read, so this costs what a first run costs, not the half minute and gigabytes of
// reading it whole.
void loadSettingsBesideHugeFileBench(benchmark::State& state)
{
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvande"), QStringLiteral("Huebix 2004"))
            .fileName();
    QFile original(file);
    const QByteArray kept = original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    original.close();
    {
        QFile huge(file);
        if (!huge.open(QIODevice::WriteOnly | QIODevice::Truncate) || huge.write("[General]\nFormatIndex=5\n") < 0
            || ::truncate(QFile::encodeName(file).constData(), off_t(2) << 30) != 0) {
            state.SkipWithError("the huge settings file could not be made");
            return;
        }
    }
    RegistryStringHandler store;
    for (auto _ : state) {
        Settings settings;
        loadSettings(settings, store, false);
        if (settings.formatIndex != 0) {
            state.SkipWithError("the huge settings file was read");
            break;
        }
        benchmark::DoNotOptimize(settings);
    }
    QFile restored(file);
    if (restored.open(QIODevice::WriteOnly | QIODevice::Truncate))
        restored.write(kept);
}
BENCHMARK(loadSettingsBesideHugeFileBench)->Name("LoadSettingsBesideHugeFile")->Unit(benchmark::kMillisecond);

} // namespace
