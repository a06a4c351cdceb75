// Feeds arbitrary bytes through the path of File > Open: line collection with its limits,
// decoding and the reader of the four layouts. Every accepted file is then saved the way
// Save does and opened again, which must give back the same six colours and names.
// The same bytes go through File > Import's reader of GIMP and Adobe palettes, whose
// accepted palettes must export and import again unchanged.
#include "palette/paletteexchange.h"
#include "palette/palettefile.h"
#include "palette/palettelines.h"
#include "palette/palettetext.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace huebix;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "palette open fuzzing: %s\n", what);
    std::abort();
}

void Require(bool condition, const char* what)
{
    if (!condition)
        Fail(what);
}

// A state whose loaded marks are recognisable, to see that a rejected file leaves them.
PaletteState MarkedState()
{
    PaletteState state;
    for (int m = 0; m < MarkCount; ++m) {
        state.LoadedColours[m] = Rgb{m, 2 * m, 3 * m};
        state.LoadedNames[m] = QStringLiteral("untouched %1").arg(m);
    }
    return state;
}

// Lines as Open counts them: each CR ends one (a LF right after it belongs to that end),
// and text after the last line end is one more.
qsizetype LineCount(const QByteArray& bytes)
{
    const qsizetype lastEnd = bytes.lastIndexOf('\r');
    qsizetype tail = lastEnd + 1;
    if (lastEnd >= 0 && tail < bytes.size() && bytes[tail] == '\n')
        ++tail;
    return bytes.count('\r') + (tail < bytes.size() ? 1 : 0);
}

bool IsChannel(int value)
{
    return value >= 0 && value <= 255;
}

// One folder per fuzzing process for the saved files; in memory where the system has
// a memory file system, so the sync of every save costs nothing.
const QString& SaveFolder()
{
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm")
                                 : QDir::tempPath();
        auto made = std::make_unique<QTemporaryDir>(base + QStringLiteral("/huebix-fuzz-XXXXXX"));
        if (!made->isValid())
            Fail("cannot create a folder for the saved files");
        return made;
    }();
    static const QString path = folder->path();
    return path;
}

void CheckSaveAndReopen(const PaletteState& opened)
{
    // Save writes the shown names; after an Open they are the loaded names.
    PaletteState state = opened;
    state.MarkColours = opened.LoadedColours;
    const MarkNameTable shownNames = opened.LoadedNames;
    const QString customFormat = QStringLiteral("%UR%%UG%%UB% %DR%,%DG%,%DB% %LD%");
    const QString path = SaveFolder() + QStringLiteral("/palette.txt");

    Require(WritePaletteFile(path, shownNames, state, customFormat), "saving an opened palette failed");
    Require(state.SavedColours == state.MarkColours, "a save did not renew the saved colours");

    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "the saved file cannot be opened");
    const PaletteLinesResult lines = CollectPaletteLines(file);
    file.close();
    Require(!lines.tooManyLines && !lines.tooLarge && !lines.readError, "the saved file is refused");
    Require(lines.lines.size() == 100, "the saved file does not have 100 lines");
    Require(lines.lines == PaletteFileLines(shownNames, state.MarkColours, customFormat),
            "the saved file does not read back as the lines written");

    PaletteState reopened = MarkedState();
    Require(ReadPaletteFile(lines.lines, reopened), "the saved file is rejected when opened again");
    Require(reopened.LoadedColours == opened.LoadedColours, "the colours changed in a save and reopen");
    for (int m = 0; m < MarkCount; ++m) {
        Require(reopened.LoadedNames[m] == WrittenMarkName(shownNames[m]),
                "a name changed in a save and reopen");
        Require(state.SavedNames[m] == reopened.LoadedNames[m], "the saved names are not those written");
    }
}

void CheckExchangeReaders(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        Fail("cannot read from memory");
    const BoundedRead read = ReadBoundedFile(buffer);
    Require(!read.readError, "a bounded read from memory failed");
    Require(read.tooLarge == (bytes.size() > MaxPaletteFileBytes), "the import size cap is wrong");
    Require(read.tooLarge || read.bytes == bytes, "the bounded read changed the bytes");

    const auto imported = ReadExchangePalette(bytes);
    if (!imported)
        return;
    const bool adobe = bytes.startsWith("ASEF");
    Require(imported->fileColours >= 1 && imported->fileColours <= MarkCount, "an import counted its colours wrong");
    PaletteState defaults;
    ResetColourMarks(defaults);
    for (int m = 0; m < MarkCount; ++m) {
        const Rgb& colour = imported->colours[m];
        Require(IsChannel(colour.red) && IsChannel(colour.green) && IsChannel(colour.blue),
                "an import gave a channel outside 0..255");
        Require(!imported->names[m].isEmpty(), "an import gave an empty name");
        Require(imported->names[m].size() <= MaxMarkNameLength, "an import kept a name longer than a save keeps");
        if (m >= imported->fileColours)
            Require(colour == defaults.LoadedColours[m] && imported->names[m] == TypeAColourName,
                    "a mark beyond the file's colours is not the default one");
    }
    const ExchangeFormat format = adobe ? ExchangeFormat::Adobe : ExchangeFormat::Gimp;
    const auto again = ReadExchangePalette(
        ExchangeBytes(format, imported->names, imported->colours, QStringLiteral("fuzz")));
    Require(again.has_value(), "an exported import is refused");
    Require(again->fileColours == MarkCount, "an exported import lost marks");
    Require(again->colours == imported->colours, "the colours changed in an export and import");
    for (int m = 0; m < MarkCount; ++m)
        // A placeholder name is exported as the mark's hex code.
        Require(again->names[m] == ExportedMarkName(imported->names[m], imported->colours[m]),
                "a name changed in an export and import");
}

} // namespace

// Makes the save folder and saves once before the first input, so the one-time costs of
// the first file operations are not counted against whichever input comes first.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    PaletteState state;
    ResetColourMarks(state);
    state.MarkColours = state.LoadedColours;
    if (!WritePaletteFile(SaveFolder() + QStringLiteral("/warm-up.txt"), state.LoadedNames, state, QString()))
        Fail("cannot save into the folder for the saved files");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    CheckExchangeReaders(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        Fail("cannot read from memory");
    const PaletteLinesResult collected = CollectPaletteLines(buffer);

    const int flags = int(collected.tooManyLines) + int(collected.tooLarge) + int(collected.readError);
    Require(flags <= 1, "more than one reason to refuse a file");
    Require(!collected.readError, "a read from memory failed");
    Require(collected.tooLarge == (bytes.size() > MaxPaletteFileBytes), "the size cap is wrong");
    if (!collected.tooLarge)
        Require(collected.tooManyLines == (LineCount(bytes) > MaxPaletteLines), "the line limit is wrong");
    if (flags != 0) {
        Require(collected.lines.isEmpty(), "a refused file still gave lines");
        return 0;
    }
    Require(collected.lines.size() <= MaxPaletteLines, "more lines than the limit were kept");
    Require(collected.lines.size() == LineCount(bytes), "lines were lost or made up");

    // Decoding the file whole must agree with the lines decoded one by one.
    const QString whole = DecodePaletteText(bytes);
    const QString joined = collected.lines.join(QLatin1Char('\r'));
    QString wholeWithoutLineEnds = whole;
    wholeWithoutLineEnds.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    if (wholeWithoutLineEnds.endsWith(QLatin1Char('\r')))
        wholeWithoutLineEnds.chop(1);
    Require(joined == wholeWithoutLineEnds, "the lines differ from the decoded file");

    PaletteState state = MarkedState();
    const PaletteState before = state;
    if (!ReadPaletteFile(collected.lines, state)) {
        Require(state.LoadedColours == before.LoadedColours && state.LoadedNames == before.LoadedNames,
                "a rejected file changed the loaded marks");
        return 0;
    }
    for (const Rgb& colour : state.LoadedColours) {
        Require(IsChannel(colour.red) && IsChannel(colour.green) && IsChannel(colour.blue),
                "a channel outside 0..255 was accepted");
    }
    CheckSaveAndReopen(state);
    return 0;
}
