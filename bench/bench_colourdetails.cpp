// SPDX-License-Identifier: GPL-3.0-or-later
// The Colour Details window keeping up with a drag: the nearest-name search over every
// colour there is, and one colour step of the main window with the window open.
#include "benchsupport.h"

#include "colour/colourvision.h"
#include "colour/detailtexts.h"
#include "colour/nearestname.h"
#include "colourdetails/frmcolourdetails.h"
#include "csscolourreader.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace huebix;
using namespace huebix::bench;

constexpr int AllColours = 1 << 24;

// One iteration is one colour: the sweep walks the whole cube, red fastest, once. Each
// search is also timed on its own, so the note gives the median and the slowest colour.
void nearestCssNameBench(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    // Buckets of 0.1 us up to 10 ms; the last one holds anything slower.
    std::vector<std::int64_t> buckets(100001, 0);
    double slowest = 0;
    int colour = 0;
    int exact = 0;
    for (auto _ : state) {
        const Rgb c{colour & 255, (colour >> 8) & 255, colour >> 16};
        const auto start = Clock::now();
        const NearestName nearest = findNearestCssName(c);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        benchmark::DoNotOptimize(nearest);
        exact += nearest.exact ? 1 : 0;
        ++buckets[std::min<size_t>(static_cast<size_t>(us * 10), buckets.size() - 1)];
        slowest = std::max(slowest, us);
        ++colour;
    }
    // 139 distinct values among the 148 names (aqua/cyan, fuchsia/magenta, the gray/grey spellings).
    if (colour != AllColours || exact != 139) {
        state.SkipWithError("the sweep did not cover every colour once");
        return;
    }
    std::int64_t seen = 0;
    size_t median = 0;
    while (seen + buckets[median] <= AllColours / 2)
        seen += buckets[median++];
    char note[96];
    std::snprintf(note, sizeof note, "per colour: median %.1f us, slowest %.0f us", median / 10.0, slowest);
    state.SetLabel(note);
}
BENCHMARK(nearestCssNameBench)->Name("NearestJavaScriptName")->Iterations(AllColours)->Repetitions(1)->Unit(benchmark::kMicrosecond);

// Every text row of every colour read back by the tests' own reader: it must give the
// colour again, neither half-way between two levels nor only through clamping. The
// colours that were furthest off before come first, so a fault there is named. One
// iteration is the whole cube, on up to four threads.
void detailTextsRoundTripBench(benchmark::State& state)
{
    using huebix::testing::readCssColourClearly;
    auto fault = [](const Rgb& c) -> std::string {
        for (const QString& text : {cssHslText(c), cssHwbText(c), hsvText(c), cssLabText(c), cssOklchText(c),
                                    cssDisplayP3Text(c)}) {
            if (readCssColourClearly(text) != c)
                return (cssHexText(c) + QLatin1Char(' ') + text).toStdString();
        }
        return {};
    };
    for (const Rgb& worst : {Rgb{3, 228, 234}, Rgb{254, 255, 255}, Rgb{52, 206, 83}, Rgb{128, 128, 128}}) {
        if (const std::string f = fault(worst); !f.empty()) {
            state.SkipWithError(("does not read back: " + f).c_str());
            return;
        }
    }
    std::atomic<long long> faults{0};
    std::string first;
    std::mutex firstLock;
    for (auto _ : state) {
        const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                for (int red = t; red < 256; red += threads) {
                    for (int green = 0; green < 256; ++green) {
                        for (int blue = 0; blue < 256; ++blue) {
                            const std::string f = fault(Rgb{red, green, blue});
                            if (f.empty())
                                continue;
                            if (faults++ == 0) {
                                const std::lock_guard<std::mutex> hold(firstLock);
                                first = f;
                            }
                        }
                    }
                }
            });
        }
        for (std::thread& w : workers)
            w.join();
    }
    if (faults > 0) {
        state.SkipWithError((std::to_string(faults.load()) + " texts do not read back, first " + first).c_str());
        return;
    }
    state.SetLabel("16,777,216 colours x 6 rows read back exactly");
}
BENCHMARK(detailTextsRoundTripBench)->Name("DetailTextsRoundTrip")->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

// The window's own work for one step of a colour, without painting: every text, the marks
// table and the colour-vision rows.
void colourDetailsShowColoursBench(benchmark::State& state)
{
    ShownMainWindow w;
    w.window->findChild<QAction*>(QStringLiteral("mnuToolsColourDetails"))->trigger();
    auto* details = w.window->findChild<FrmColourDetails*>();
    ColourDetailsInput input;
    input.colours = {Rgb{255, 0, 0}, Rgb{255, 255, 0}, Rgb{0, 255, 0}, Rgb{0, 255, 255}, Rgb{0, 0, 255}, Rgb{255, 0, 255}};
    int value = 0;
    const int measured = static_cast<int>(state.range(0));
    for (auto _ : state) {
        value = (value + 1) % 256;
        input.colours[0] = Rgb{18, value, 171};
        if (measured == 0)
            details->showColours(input);
        else if (measured == 1)
            benchmark::DoNotOptimize(cssHslText(input.colours[0]) + cssHwbText(input.colours[0]) + hsvText(input.colours[0])
                                     + cssLabText(input.colours[0]) + cssOklchText(input.colours[0])
                                     + cssDisplayP3Text(input.colours[0]) + nearestNameText(input.colours[0]));
        else
            for (int v = 0; v < ColourVisionCount; ++v)
                benchmark::DoNotOptimize(lookAlikePairs(input.colours, static_cast<ColourVision>(v)));
    }
    details->close();
}
BENCHMARK(colourDetailsShowColoursBench)->Name("ColourDetailsShowColours")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One step of the green scroll bar with the Colour Details window open: the main window's
// refresh plus every row and the marks table, both windows repainted.
void colourDetailsRefreshBench(benchmark::State& state)
{
    ShownMainWindow w;
    w.window->findChild<QAction*>(QStringLiteral("mnuToolsColourDetails"))->trigger();
    auto* details = w.window->findChild<FrmColourDetails*>();
    QScrollBar* green = w.find<QScrollBar>("hsbGreen");
    w.window->setScrollBars(18, 0, 171);
    paintPending();
    auto* hex = details->findChild<QLineEdit*>(QStringLiteral("txtCssHex"));
    PaintCounter fieldPaints(hex);
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 256;
        green->setValue(value);
        paintPending();
    }
    if (fieldPaints.paints < state.iterations())
        state.SkipWithError("the details were not repainted on every step");
    details->close();
}
BENCHMARK(colourDetailsRefreshBench)->Name("ColourDetailsRefresh")->Unit(benchmark::kMillisecond);

} // namespace
