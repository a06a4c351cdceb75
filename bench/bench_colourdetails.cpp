// SPDX-License-Identifier: GPL-3.0-or-later
// The Colour Details window keeping up with a drag: the nearest-name search over every
// colour there is, and one colour step of the main window with the window open.
#include "benchsupport.h"

#include "colour/nearestname.h"
#include "colourdetails/frmcolourdetails.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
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
