#pragma once

#include "palette/palettestate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace huebix {

// The most lines an Open reads; a file with more is not a palette.
constexpr int MaxPaletteLines = 1000;

// The name a mark is written under: "Not JavaScript colour" is stored as "Type a colour name".
QString WrittenMarkName(const QString& shownName);

// The 100 lines of a palette file in the current layout, without line ends.
QStringList PaletteFileLines(const MarkNameTable& names, const MarkColourTable& colours,
                             const QString& customFormat);

// The bytes of a palette file: every line ended by CR LF, no byte-order mark.
// Windows-1252 when every character fits, UTF-8 otherwise, so no name is lost.
QByteArray EncodePaletteFile(const QStringList& lines);

// Decodes file bytes: UTF-8 when they are valid UTF-8, Windows-1252 otherwise.
QString DecodePaletteText(const QByteArray& bytes);

// Result of collecting the lines of a file the way Open does.
struct PaletteLinesResult {
    bool tooManyLines = false; // more than MaxPaletteLines lines
    bool readError = false;    // the device failed while reading
    QStringList lines;
};

// Reads lines from a device: CR or CR LF ends a line, LF alone belongs to the line,
// the last line needs no end. Stops after line MaxPaletteLines + 1 without reading on,
// so a huge file is never loaded whole.
PaletteLinesResult CollectPaletteLines(QIODevice& device);

// Reads the six marks from the lines of a file in any of the four known layouts.
// On success fills LoadedColours and LoadedNames and returns true.
bool ReadPaletteFile(const QStringList& paletteLines, PaletteState& state);

} // namespace huebix

namespace huebix {

// Replaces the file at path with bytes, or leaves any existing file byte for byte
// as it was and returns false (read-only folder, full disk, I/O error, a folder).
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace huebix
