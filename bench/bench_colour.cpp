// SPDX-License-Identifier: GPL-3.0-or-later
// The code text of a colour in each of the twelve formats, as every colour step makes it.
#include "colour/codeformats.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace huebix;

// A custom template that uses every token, as a user writing CSS and C constants might.
const QString FullTemplate = QStringLiteral("#%UR%%UG%%UB% rgb(%DR%, %DG%, %DB%) 0x%LB%%LG%%LR% %LD%");

void formatCodeTextBench(benchmark::State& state)
{
    const int format = static_cast<int>(state.range(0));
    // Colours spread over the cube, so no two steps in a row give the same text.
    std::array<Rgb, 1024> colours{};
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = Rgb{static_cast<int>(i * 37 % 256), static_cast<int>(i * 101 % 256), static_cast<int>(i * 211 % 256)};
    size_t i = 0;
    for (auto _ : state) {
        const Rgb& c = colours[i++ % colours.size()];
        QString text = formatCodeText(format, c.red, c.green, c.blue, FullTemplate);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(formatListTexts().at(format).toStdString());
}

} // namespace

BENCHMARK(formatCodeTextBench)->Name("FormatCodeText")->DenseRange(0, huebix::CodeFormatCount - 1)->Unit(benchmark::kMicrosecond);
