// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QtGlobal>

class QIODevice;

namespace huebix {

// The most lines an Open reads; a file with more is not a palette.
constexpr int MaxPaletteLines = 1000;

// The most bytes an Open reads. A real palette file is about 3 KB; anything larger than
// this is some other file picked by mistake and is rejected without being read whole.
constexpr qint64 MaxPaletteFileBytes = 1024 * 1024;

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
// The encoding (see decodePaletteText) is decided on all the bytes read.
PaletteLinesResult collectPaletteLines(QIODevice& device);

} // namespace huebix
