// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process benchmarks: Google Benchmark on Qt's offscreen platform, printed as
// one table of medians with the budgets that apply.
#include "benchsupport.h"

#include "mainwindow/framepacer.h"
#include "mainwindow/huebixapplication.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace huebix::bench {

void paintPending()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // A paced window holds a repaint for the next frame; the benchmarks measure the
    // work of every step, so what is held is painted now.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* pacer = window->findChild<FramePacer*>(QString(), Qt::FindDirectChildrenOnly))
            pacer->paintNow();
    }
}

ShownMainWindow::ShownMainWindow()
    : window(std::make_unique<FrmMain>(platform.services()))
{
    window->findChild<QTimer*>(QStringLiteral("tmrClip"))->stop();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        std::fputs("the main window was not exposed\n", stderr);
    paintPending();
}

ShownMainWindow::~ShownMainWindow() = default;

namespace {

// Budgets of the medians, in milliseconds, by benchmark name up to the first '/'.
const std::map<std::string, double>& budgets()
{
    static const std::map<std::string, double> table = {
        {"DisplayRefresh", 1.0},   // one colour step with its repaint
        {"ScrollBarDrag256", 256.0}, // the same step 256 times: never behind the pointer
        {"NearestJavaScriptName", 1.0}, // the nearest-name search of one colour, over all of them
        {"ReadPaletteFileAtLimit", 5.0}, // Open's read of the largest file it reads
        {"LoadSettingsBesideHugeFile", 20.0}, // a start beside a settings file of 2 GB
    };
    return table;
}

std::string baseName(const std::string& name)
{
    return name.substr(0, name.find('/'));
}

// Collects the median of every benchmark and prints them as one table at the end.
class MedianTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override
    {
        std::printf("In-process benchmarks on the %s platform, %d CPUs at %.0f MHz; medians of the repetitions\n",
                    qPrintable(QGuiApplication::platformName()), context.cpu_info.num_cpus,
                    context.cpu_info.cycles_per_second / 1e6);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                m_rows.push_back({run.benchmark_name(), -1, 0, run.error_message});
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single)
                continue;
            std::string name = run.run_name.str();
            const double ms = run.GetAdjustedRealTime() * toMilliseconds(run.time_unit);
            m_rows.push_back({name, ms, run.iterations, run.report_label});
        }
    }

    void Finalize() override
    {
        std::printf("%-34s %12s %10s %8s  %s\n", "benchmark", "median", "budget", "verdict", "note");
        int missed = 0;
        for (const Row& row : m_rows) {
            if (row.ms < 0) {
                std::printf("%-34s %12s %10s %8s  %s\n", row.name.c_str(), "error", "", "ERROR", row.note.c_str());
                ++missed;
                continue;
            }
            const auto budget = budgets().find(baseName(row.name));
            std::string budgetText = "-";
            std::string verdict;
            if (budget != budgets().end()) {
                budgetText = timeText(budget->second);
                verdict = row.ms < budget->second ? "ok" : "MISSED";
                if (row.ms >= budget->second)
                    ++missed;
            }
            std::printf("%-34s %12s %10s %8s  %s\n", row.name.c_str(), timeText(row.ms).c_str(),
                        budgetText.c_str(), verdict.c_str(), row.note.c_str());
        }
        std::printf("BUDGETS %s\n", missed == 0 ? "met" : "MISSED");
    }

private:
    struct Row {
        std::string name;
        double ms;
        benchmark::IterationCount iterations;
        std::string note;
    };

    // A time in the unit that suits it: "212 ns", "274.4 us", "72.27 ms".
    static std::string timeText(double ms)
    {
        char text[32];
        if (ms < 0.001)
            std::snprintf(text, sizeof text, "%.0f ns", ms * 1e6);
        else if (ms < 1.0)
            std::snprintf(text, sizeof text, "%.1f us", ms * 1e3);
        else
            std::snprintf(text, sizeof text, "%.2f ms", ms);
        return text;
    }

    static double toMilliseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-6;
        case benchmark::kMicrosecond: return 1e-3;
        case benchmark::kMillisecond: return 1.0;
        case benchmark::kSecond: return 1e3;
        }
        return 1.0;
    }

    std::vector<Row> m_rows;
};

bool hasFlag(int argc, char* argv[], const char* prefix)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0)
            return true;
    }
    return false;
}

} // namespace
} // namespace huebix::bench

int main(int argc, char* argv[])
{
    // Settings go to a fresh folder, never the user's; windows go nowhere on screen.
    QTemporaryDir config;
    qputenv("HOME", config.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (config.path() + QStringLiteral("/config")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=9";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    static char minTime[] = "--benchmark_min_time=0.1";
    if (!huebix::bench::hasFlag(argc, argv, "--benchmark_min_time"))
        args.push_back(minTime);
    if (!huebix::bench::hasFlag(argc, argv, "--benchmark_repetitions"))
        args.push_back(repetitions);
    if (!huebix::bench::hasFlag(argc, argv, "--benchmark_report_aggregates_only"))
        args.push_back(aggregates);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);

    huebix::HuebixApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvande"));
    QCoreApplication::setApplicationName(QStringLiteral("Huebix 2004"));
    app.setAttribute(Qt::AA_Use96Dpi, true);

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;
    huebix::bench::MedianTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
