#pragma once

#include "palette/palettestate.h"

#include <QDateTime>

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace huebix {

// The most lines an Open reads; a file with more is not a palette.
constexpr int MaxPaletteLines = 1000;

// The most bytes an Open reads. A real palette file is about 3 KB; anything larger than
// this is some other file picked by mistake and is rejected without being read whole.
constexpr qint64 MaxPaletteFileBytes = 1024 * 1024;

// The longest name (in UTF-16 units) a mark keeps from a file. A saved file holds each name
// twice, in up to three bytes a unit: six names of this length, with the rest of the file,
// stay well within MaxPaletteFileBytes, so every palette that opens saves and opens again.
constexpr int MaxMarkNameLength = 25000;

// Cuts a name to MaxMarkNameLength units, keeping a character beyond U+FFFF whole; true
// when it was cut.
bool ShortenMarkName(QString& name);

// The first line of a palette file in the current layout, with its line end, as bytes.
QByteArray PaletteFileHeaderBytes();

// The name a mark is written under: "Not JavaScript colour" is stored as "Type a colour name".
QString WrittenMarkName(const QString& shownName);

// The 100 lines of a palette file in the current layout, without line ends.
QStringList PaletteFileLines(const MarkNameTable& names, const MarkColourTable& colours,
                             const QString& customFormat);

// The bytes of a palette file: every line ended by CR LF, no byte-order mark.
// Windows-1252 when every character fits, UTF-8 otherwise, so no name is lost. Windows-1252
// bytes that would also read as valid UTF-8 (a name such as "Ã©") are written as UTF-8 too,
// so that reading the file back gives the very same names.
QByteArray EncodePaletteFile(const QStringList& lines);

// Decodes file bytes: UTF-8 when they are valid UTF-8, Windows-1252 otherwise.
// A leading byte-order mark is kept as U+FEFF, so such a file fails the header test.
QString DecodePaletteText(const QByteArray& bytes);

// Result of collecting the lines of a file the way Open does.
struct PaletteLinesResult {
    bool tooManyLines = false; // more than MaxPaletteLines lines
    bool tooLarge = false;     // more than MaxPaletteFileBytes bytes
    bool readError = false;    // the device failed while reading
    QStringList lines;         // the decoded lines; empty when any flag above is set
};

// Reads lines from a device: CR or CR LF ends a line, LF alone belongs to the line,
// the last line needs no end. Stops after line MaxPaletteLines + 1 or after
// MaxPaletteFileBytes + 1 bytes without reading on, so a huge file is never loaded whole.
// The encoding (see DecodePaletteText) is decided on all the bytes read.
PaletteLinesResult CollectPaletteLines(QIODevice& device);

// Reads the six marks from the lines of a file in any of the four known layouts.
// On success fills LoadedColours and LoadedNames and returns true; on failure leaves
// the state as it was. Names longer than MaxMarkNameLength are cut to it (never inside a
// character), and namesShortened, when given, tells whether any was.
bool ReadPaletteFile(const QStringList& paletteLines, PaletteState& state, bool* namesShortened = nullptr);

} // namespace huebix

namespace huebix {

// Saves the palette at path in the current layout (the body of Save and Save As): the
// shown names and MarkColours, with the custom template for the Custom lines. On success
// renews the saved snapshot (SavedNames as written, SavedColours from MarkColours) and the
// file stamp, and removes what earlier saves of the file that were killed left beside it; on
// failure the file and the snapshot stay as they were and the caller shows the message.
// Bytes that Open would refuse as too large are not written at all.
bool WritePaletteFile(const QString& path, const MarkNameTable& shownNames, PaletteState& state,
                      const QString& customFormat);

// Replaces the file at path with bytes, or leaves any existing file byte for byte
// as it was and returns false (read-only folder, full disk, I/O error, a folder, a file-size
// limit, a path that IsSaveTarget refuses); no temporary file is left behind. Through a
// symbolic link the link's target is replaced and the link is kept.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Removes the temporary files that saves of the file at path, killed between naming their
// temporary file and renaming it, left beside it: only whole palette files of this program
// under the temporary-file name, owned by the user and last written before olderThan.
void RemoveLeftoverTemporaries(const QString& path, const QDateTime& olderThan);

} // namespace huebix
