// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace huebix {

// What reading a chosen palette file gave, for Open and Import alike.
struct PaletteFileRead {
    enum class Outcome {
        Read,         // bytes holds the whole file
        CouldNotOpen, // not a regular file, no access, a read error, or no answer in time
        TooLarge,     // more than MaxPaletteFileBytes bytes; nothing kept
    };
    Outcome outcome = Outcome::CouldNotOpen;
    QByteArray bytes;
};

// Reads the regular file at path whole, at most MaxPaletteFileBytes + 1 bytes, never waiting
// on a named pipe or a device; may block as long as the file's own reads do.
PaletteFileRead openPaletteFile(const QString& path);

// The longest a file's read is waited for before it counts as unreadable.
constexpr std::chrono::milliseconds PaletteReadDeadline{5000};

// openPaletteFile on a thread of its own, so a read that hangs (a file of a stalled network
// or special file system) cannot hang the caller: the calling thread runs its event loop
// meanwhile (the window repaints and can be closed) and gets CouldNotOpen when deadline
// passes first or its event loop is told to quit. An abandoned read ends on its own thread
// whenever the system lets it, touching nothing of the caller's.
PaletteFileRead openPaletteFileWithin(const QString& path, std::chrono::milliseconds deadline = PaletteReadDeadline);

} // namespace huebix
