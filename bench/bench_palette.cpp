// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening a full palette: six named marks and every code line.
#include "palette/palettefile.h"
#include "palette/palettelines.h"
#include "testfiles.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace huebix;

const QString CustomTemplate = QStringLiteral("#%UR%%UG%%UB% rgb(%DR%, %DG%, %DB%)");

MarkNameTable fullNames()
{
    return {QStringLiteral("Header crimson"), QStringLiteral("Warning amber"), QStringLiteral("Link green"),
            QStringLiteral("Sky teal"), QStringLiteral("Button blue"), QStringLiteral("Accent magenta")};
}

PaletteState fullPalette()
{
    PaletteState state;
    state.markColours = {Rgb{220, 20, 60}, Rgb{255, 191, 0}, Rgb{34, 139, 34},
                         Rgb{0, 128, 128}, Rgb{30, 144, 255}, Rgb{255, 0, 255}};
    return state;
}

// Open's first step: the file's lines, read within the reader's limits.
PaletteLinesResult collectLinesOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return collectPaletteLines(file);
}

// Save and Save As: the lines, the encoding and the atomic replacement of the file.
void writePaletteFileBench(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("palette.txt"));
    const MarkNameTable names = fullNames();
    PaletteState palette = fullPalette();
    for (auto _ : state) {
        if (!writePaletteFile(path, names, palette, CustomTemplate)) {
            state.SkipWithError("the palette was not written");
            break;
        }
    }
}
BENCHMARK(writePaletteFileBench)->Name("WritePaletteFile")->Unit(benchmark::kMillisecond);

// Open's read of the file: the bounded line reading, the decoding and the parse.
void readPaletteFileBench(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("palette.txt"));
    PaletteState written = fullPalette();
    if (!writePaletteFile(path, fullNames(), written, CustomTemplate)) {
        state.SkipWithError("the palette was not written");
        return;
    }
    for (auto _ : state) {
        const PaletteLinesResult lines = collectLinesOf(path);
        PaletteState read;
        if (!readPaletteFile(lines.lines, read)) {
            state.SkipWithError("the palette was not read");
            break;
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(readPaletteFileBench)->Name("ReadPaletteFile")->Unit(benchmark::kMillisecond);

// Open's read of a file at the reader's limits: 1000 lines of about 1 KB (1,024,000 bytes),
// in UTF-8 or in Windows-1252, which is not a palette and is refused once read.
void readPaletteFileAtLimitBench(benchmark::State& state)
{
    const bool utf8 = state.range(0) == 1;
    QByteArray line(1020, 'a');
    for (int i = 0; i < line.size(); i += 40)
        line[i] = ' ';
    line.append(utf8 ? "\xC3\xA9" : "\xE9\xE9"); // the same two-byte length either way
    line.append("\r\n");
    QByteArray bytes;
    for (int i = 0; i < MaxPaletteLines; ++i)
        bytes.append(line);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.txt"));
    if (!huebix::testing::writeAll(path, bytes)) {
        state.SkipWithError("the file was not written");
        return;
    }
    for (auto _ : state) {
        const PaletteLinesResult lines = collectLinesOf(path);
        if (lines.lines.size() != MaxPaletteLines) {
            state.SkipWithError("the lines were not read");
            break;
        }
        PaletteState read;
        benchmark::DoNotOptimize(readPaletteFile(lines.lines, read));
    }
    state.SetLabel(utf8 ? "UTF-8" : "Windows-1252");
}
BENCHMARK(readPaletteFileAtLimitBench)->Name("ReadPaletteFileAtLimit")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
