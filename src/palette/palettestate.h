// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"
#include "palette/regularfile.h"

#include <QString>
#include <array>

namespace huebix {

constexpr int MarkCount = 6;

using MarkColourTable = std::array<Rgb, MarkCount>;
using MarkNameTable = std::array<QString, MarkCount>;

inline const QString TypeAColourName = QStringLiteral("Type a colour name");
inline const QString NotJavaScriptColour = QStringLiteral("Not JavaScript colour");

// The palette's colours, the saved snapshot and what the next fill takes, as the palette
// file reader and writer use them. The current names are held by PaletteDocument.
struct PaletteState {
    MarkColourTable markColours{};
    MarkColourTable savedColours{};
    MarkNameTable savedNames{};
    MarkColourTable loadedColours{};
    MarkNameTable loadedNames{};
    qint16 selectedMark = 0;
    Rgb copiedColour{};
    QString paletteFilePath;
    // What the palette file held when it was last opened or saved.
    FileStamp paletteFileStamp;
};

// Loads the six default marks (red, yellow, green, cyan, blue, magenta, all unnamed)
// into loadedColours and loadedNames.
void resetColourMarks(PaletteState& state);

// True when a name box text counts as unchanged against a saved name
// (exact match, or the two placeholders against each other).
bool isNameUnchanged(const QString& shown, const QString& saved);

// True when any mark's colour or shown name differs from the saved snapshot.
bool isPaletteChanged(const PaletteState& state, const MarkNameTable& shownNames);

} // namespace huebix
