// SPDX-License-Identifier: GPL-3.0-or-later
// Opening each reference palette window: construction, showing and its first paint.
#include "benchsupport.h"

#include "palettewindows/frmfailsafe.h"
#include "palettewindows/frmjavascript.h"
#include "palettewindows/frmwebsafe.h"
#include "palettewindows/palettewindowopener.h"

#include <benchmark/benchmark.h>

#include <QTest>

namespace {

using namespace huebix;
using namespace huebix::bench;

template <typename Open>
void openPaletteWindow(benchmark::State& state, Open open)
{
    PaletteWindowOpener opener([](int, int, int) {});
    for (auto _ : state) {
        QWidget* window = open(opener);
        if (!QTest::qWaitForWindowExposed(window)) {
            state.SkipWithError("the window was not exposed");
            break;
        }
        paintPending();
        state.PauseTiming();
        opener.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void openWebsafeBench(benchmark::State& state)
{
    openPaletteWindow(state, [](PaletteWindowOpener& o) -> QWidget* { return o.openWebsafe(); });
}
BENCHMARK(openWebsafeBench)->Name("OpenPaletteWindow/Websafe")->Unit(benchmark::kMillisecond);

void openFailsafeBench(benchmark::State& state)
{
    openPaletteWindow(state, [](PaletteWindowOpener& o) -> QWidget* { return o.openFailsafe(); });
}
BENCHMARK(openFailsafeBench)->Name("OpenPaletteWindow/Failsafe")->Unit(benchmark::kMillisecond);

void openJavaScriptBench(benchmark::State& state)
{
    openPaletteWindow(state, [](PaletteWindowOpener& o) -> QWidget* { return o.openJavaScript(0); });
}
BENCHMARK(openJavaScriptBench)->Name("OpenPaletteWindow/JavaScript")->Unit(benchmark::kMillisecond);

} // namespace
