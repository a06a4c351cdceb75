// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palette/palettestate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace huebix {

// The longest name (in UTF-16 units) a mark keeps from a file. A saved file holds each name
// twice, in up to three bytes a unit: six names of this length, with the rest of the file,
// stay well within MaxPaletteFileBytes, so every palette that opens saves and opens again.
constexpr int MaxMarkNameLength = 25000;

// Cuts a name to MaxMarkNameLength units, keeping a character beyond U+FFFF whole; true
// when it was cut.
bool shortenMarkName(QString& name);

// The first line of a palette file in the current layout, with its line end, as bytes.
QByteArray paletteFileHeaderBytes();

// The name a mark is written under: "Not JavaScript colour" is stored as "Type a colour name".
QString writtenMarkName(const QString& shownName);

// The 100 lines of a palette file in the current layout, without line ends.
QStringList paletteFileLines(const MarkNameTable& names, const MarkColourTable& colours,
                             const QString& customFormat);

// Reads the six marks from the lines of a file in any of the four known layouts.
// On success fills loadedColours and loadedNames and returns true; on failure leaves
// the state as it was. Names longer than MaxMarkNameLength are cut to it (never inside a
// character), and namesShortened, when given, tells whether any was.
bool readPaletteFile(const QStringList& paletteLines, PaletteState& state, bool* namesShortened = nullptr);

// The bytes a save of the marks writes: the lines of the current layout, encoded as a
// palette file. Empty when Open would refuse them as too large: such a file is no save.
std::optional<QByteArray> paletteFileBytes(const MarkNameTable& shownNames, const MarkColourTable& colours,
                                           const QString& customFormat);

// Renews the saved snapshot after the marks have been written: savedNames as written,
// savedColours from markColours.
void notePaletteSaved(PaletteState& state, const MarkNameTable& shownNames);

// Saves the palette at path in the current layout (the body of Save and Save As): the
// shown names and markColours, with the custom template for the Custom lines. On success
// renews the saved snapshot (savedNames as written, savedColours from markColours) and the
// file stamp, and removes what earlier saves of the file that were killed left beside it; on
// failure the file and the snapshot stay as they were and the caller shows the message.
// Bytes that Open would refuse as too large are not written at all.
bool writePaletteFile(const QString& path, const MarkNameTable& shownNames, PaletteState& state,
                      const QString& customFormat);

} // namespace huebix
