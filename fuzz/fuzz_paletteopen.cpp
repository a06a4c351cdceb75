// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes through the path of File > Open: line collection with its limits,
// decoding and the reader of the four layouts. Every accepted file is then saved the way
// Save does (into memory) and opened again, which must give back the same six colours and
// names.
// The same bytes go through File > Import's reader of GIMP and Adobe palettes, whose
// accepted palettes must export and import again unchanged.
#include "palette/paletteexchange.h"
#include "palette/palettefile.h"
#include "palette/palettelines.h"
#include "palette/palettetext.h"

#include <QBuffer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace huebix;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "palette open fuzzing: %s\n", what);
    std::abort();
}

void require(bool condition, const char* what)
{
    if (!condition)
        fail(what);
}

// A state whose loaded marks are recognisable, to see that a rejected file leaves them.
PaletteState markedState()
{
    PaletteState state;
    for (int m = 0; m < MarkCount; ++m) {
        state.loadedColours[m] = Rgb{m, 2 * m, 3 * m};
        state.loadedNames[m] = QStringLiteral("untouched %1").arg(m);
    }
    return state;
}

// Lines as Open counts them: each CR ends one (a LF right after it belongs to that end),
// and text after the last line end is one more.
qsizetype lineCount(const QByteArray& bytes)
{
    const qsizetype lastEnd = bytes.lastIndexOf('\r');
    qsizetype tail = lastEnd + 1;
    if (lastEnd >= 0 && tail < bytes.size() && bytes[tail] == '\n')
        ++tail;
    return bytes.count('\r') + (tail < bytes.size() ? 1 : 0);
}

bool isChannel(int value)
{
    return value >= 0 && value <= 255;
}

void checkSaveAndReopen(const PaletteState& opened)
{
    // Save writes the shown names; after an Open they are the loaded names.
    PaletteState state = opened;
    state.markColours = opened.loadedColours;
    const MarkNameTable shownNames = opened.loadedNames;
    const QString customFormat = QStringLiteral("%UR%%UG%%UB% %DR%,%DG%,%DB% %LD%");

    // The save is made in memory: the same bytes and the same snapshot as a save to disk,
    // whose writing and its faults have tests of their own.
    const std::optional<QByteArray> saved = paletteFileBytes(shownNames, state.markColours, customFormat);
    require(saved.has_value(), "saving an opened palette failed");
    notePaletteSaved(state, shownNames);
    require(state.savedColours == state.markColours, "a save did not renew the saved colours");

    QBuffer file;
    file.setData(*saved);
    require(file.open(QIODevice::ReadOnly), "the saved bytes cannot be read");
    const PaletteLinesResult lines = collectPaletteLines(file);
    require(!lines.tooManyLines && !lines.tooLarge && !lines.readError, "the saved file is refused");
    require(lines.lines.size() == 100, "the saved file does not have 100 lines");
    require(lines.lines == paletteFileLines(shownNames, state.markColours, customFormat),
            "the saved file does not read back as the lines written");

    PaletteState reopened = markedState();
    require(readPaletteFile(lines.lines, reopened), "the saved file is rejected when opened again");
    require(reopened.loadedColours == opened.loadedColours, "the colours changed in a save and reopen");
    for (int m = 0; m < MarkCount; ++m) {
        require(reopened.loadedNames[m] == writtenMarkName(shownNames[m]),
                "a name changed in a save and reopen");
        require(state.savedNames[m] == reopened.loadedNames[m], "the saved names are not those written");
    }
}

void checkExchangeReaders(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        fail("cannot read from memory");
    const BoundedRead read = readBoundedFile(buffer);
    require(!read.readError, "a bounded read from memory failed");
    require(read.tooLarge == (bytes.size() > MaxPaletteFileBytes), "the import size cap is wrong");
    require(read.tooLarge || read.bytes == bytes, "the bounded read changed the bytes");

    const auto imported = readExchangePalette(bytes);
    if (!imported)
        return;
    const bool adobe = bytes.startsWith("ASEF");
    require(imported->fileColours >= 1 && imported->fileColours <= MarkCount, "an import counted its colours wrong");
    PaletteState defaults;
    resetColourMarks(defaults);
    for (int m = 0; m < MarkCount; ++m) {
        const Rgb& colour = imported->colours[m];
        require(isChannel(colour.red) && isChannel(colour.green) && isChannel(colour.blue),
                "an import gave a channel outside 0..255");
        require(!imported->names[m].isEmpty(), "an import gave an empty name");
        require(imported->names[m].size() <= MaxMarkNameLength, "an import kept a name longer than a save keeps");
        if (m >= imported->fileColours)
            require(colour == defaults.loadedColours[m] && imported->names[m] == TypeAColourName,
                    "a mark beyond the file's colours is not the default one");
    }
    const ExchangeFormat format = adobe ? ExchangeFormat::Adobe : ExchangeFormat::Gimp;
    const auto again = readExchangePalette(
        exchangeBytes(format, imported->names, imported->colours, QStringLiteral("fuzz")));
    require(again.has_value(), "an exported import is refused");
    require(again->fileColours == MarkCount, "an exported import lost marks");
    require(again->colours == imported->colours, "the colours changed in an export and import");
    for (int m = 0; m < MarkCount; ++m)
        // A placeholder name is exported as the mark's hex code.
        require(again->names[m] == exportedMarkName(imported->names[m], imported->colours[m]),
                "a name changed in an export and import");
}

} // namespace

// Saves and reopens the default palette once before the first input, so the one-time costs
// of the first use (the code formats' tables, the text codecs) are not counted against
// whichever input comes first.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    PaletteState state;
    resetColourMarks(state);
    checkSaveAndReopen(state);
    checkExchangeReaders(QByteArrayLiteral("GIMP Palette\n1 2 3 warm-up\n"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    checkExchangeReaders(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        fail("cannot read from memory");
    const PaletteLinesResult collected = collectPaletteLines(buffer);

    const int flags = int(collected.tooManyLines) + int(collected.tooLarge) + int(collected.readError);
    require(flags <= 1, "more than one reason to refuse a file");
    require(!collected.readError, "a read from memory failed");
    require(collected.tooLarge == (bytes.size() > MaxPaletteFileBytes), "the size cap is wrong");
    if (!collected.tooLarge)
        require(collected.tooManyLines == (lineCount(bytes) > MaxPaletteLines), "the line limit is wrong");
    if (flags != 0) {
        require(collected.lines.isEmpty(), "a refused file still gave lines");
        return 0;
    }
    require(collected.lines.size() <= MaxPaletteLines, "more lines than the limit were kept");
    require(collected.lines.size() == lineCount(bytes), "lines were lost or made up");

    // Decoding the file whole must agree with the lines decoded one by one.
    const QString whole = decodePaletteText(bytes);
    const QString joined = collected.lines.join(QLatin1Char('\r'));
    QString wholeWithoutLineEnds = whole;
    wholeWithoutLineEnds.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    if (wholeWithoutLineEnds.endsWith(QLatin1Char('\r')))
        wholeWithoutLineEnds.chop(1);
    require(joined == wholeWithoutLineEnds, "the lines differ from the decoded file");

    PaletteState state = markedState();
    const PaletteState before = state;
    if (!readPaletteFile(collected.lines, state)) {
        require(state.loadedColours == before.loadedColours && state.loadedNames == before.loadedNames,
                "a rejected file changed the loaded marks");
        return 0;
    }
    for (const Rgb& colour : state.loadedColours) {
        require(isChannel(colour.red) && isChannel(colour.green) && isChannel(colour.blue),
                "a channel outside 0..255 was accepted");
    }
    checkSaveAndReopen(state);
    return 0;
}
