// Saving and opening a full palette: six named marks and every code line.
#include "palette/palettefile.h"
#include "palette/palettelines.h"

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
    state.MarkColours = {Rgb{220, 20, 60}, Rgb{255, 191, 0}, Rgb{34, 139, 34},
                         Rgb{0, 128, 128}, Rgb{30, 144, 255}, Rgb{255, 0, 255}};
    return state;
}

// Save and Save As: the lines, the encoding and the atomic replacement of the file.
void WritePaletteFileBench(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("palette.txt"));
    const MarkNameTable names = fullNames();
    PaletteState palette = fullPalette();
    for (auto _ : state) {
        if (!WritePaletteFile(path, names, palette, CustomTemplate)) {
            state.SkipWithError("the palette was not written");
            break;
        }
    }
}
BENCHMARK(WritePaletteFileBench)->Name("WritePaletteFile")->Unit(benchmark::kMillisecond);

// Open's read of the file: the bounded line reading, the decoding and the parse.
void ReadPaletteFileBench(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("palette.txt"));
    PaletteState written = fullPalette();
    if (!WritePaletteFile(path, fullNames(), written, CustomTemplate)) {
        state.SkipWithError("the palette was not written");
        return;
    }
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const PaletteLinesResult lines = CollectPaletteLines(file);
        PaletteState read;
        if (!ReadPaletteFile(lines.lines, read)) {
            state.SkipWithError("the palette was not read");
            break;
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(ReadPaletteFileBench)->Name("ReadPaletteFile")->Unit(benchmark::kMillisecond);

} // namespace
