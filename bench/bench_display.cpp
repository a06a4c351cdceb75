// SPDX-License-Identifier: GPL-3.0-or-later
// The main window following the user: one colour step with its repaint, a whole drag of
// a scroll bar, filling the marks, and the window's own start.
#include "benchsupport.h"
#include "floor/floorwindow.h"

#include "mainwindow/colourbar.h"

#include <benchmark/benchmark.h>

#include <QScrollBar>
#include <QTest>

namespace {

using namespace huebix;
using namespace huebix::bench;

// One step of the green scroll bar: the display refresh (sample, value boxes, colour bar,
// code text) and the repaint of everything that changed.
void displayRefreshBench(benchmark::State& state)
{
    ShownMainWindow w;
    QScrollBar* green = w.find<QScrollBar>("hsbGreen");
    w.window->setScrollBars(255, 0, 0);
    paintPending();
    PaintCounter barPaints(w.find<ColourBar>("lblColorBar"));
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 256;
        green->setValue(value);
        paintPending();
    }
    if (barPaints.paints < state.iterations())
        state.SkipWithError("the colour bar was not repainted on every step");
}
BENCHMARK(displayRefreshBench)->Name("DisplayRefresh")->Unit(benchmark::kMillisecond);

// A drag of the green thumb over all 256 positions, each step painted as it happens,
// then the release that ends the drag.
void scrollBarDrag256Bench(benchmark::State& state)
{
    ShownMainWindow w;
    QScrollBar* green = w.find<QScrollBar>("hsbGreen");
    w.window->setScrollBars(255, 0, 0);
    paintPending();
    PaintCounter barPaints(w.find<ColourBar>("lblColorBar"));
    for (auto _ : state) {
        const int start = green->value();
        green->setSliderDown(true);
        for (int step = 1; step <= 256; ++step) {
            green->setSliderPosition((start + step) % 256);
            paintPending();
        }
        green->setSliderDown(false);
        paintPending();
    }
    if (barPaints.paints < state.iterations() * 256)
        state.SkipWithError("the colour bar was not repainted on every step of the drag");
    state.SetLabel("1 ms a step is the budget");
}
BENCHMARK(scrollBarDrag256Bench)->Name("ScrollBarDrag256")->Unit(benchmark::kMillisecond);

// The fill that New and Open perform, with its repaint; the selected mark is changed
// beforehand, so every fill has a real change to show.
void fillColourMarksBench(benchmark::State& state)
{
    ShownMainWindow w;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step = (step + 17) % 256;
        w.window->setScrollBars(step, 255 - step, step / 2);
        paintPending();
        state.ResumeTiming();
        w.window->testSeam().fillColourMarks(QString());
        paintPending();
    }
}
BENCHMARK(fillColourMarksBench)->Name("FillColourMarks")->Unit(benchmark::kMillisecond);

// The main window's construction and load (settings, controls, toolbar), its showing
// and its first paint: the in-process share of the program's start-up.
void mainWindowStartBench(benchmark::State& state)
{
    for (auto _ : state) {
        auto w = std::make_unique<ShownMainWindow>();
        state.PauseTiming();
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(mainWindowStartBench)->Name("MainWindowStart")->Unit(benchmark::kMillisecond);

// The floor window with the same controls, built, shown and painted the same way: what
// the main window's start would cost if it did nothing but make its widgets.
void floorWindowStartBench(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> window = makeFloorWindow();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            state.SkipWithError("the floor window was not exposed");
            break;
        }
        paintPending();
        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(floorWindowStartBench)->Name("FloorWindowStart")->Unit(benchmark::kMillisecond);

} // namespace
