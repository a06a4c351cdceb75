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

// The palette document: six marks, the saved snapshot and what the next fill takes.
// The current names are the name boxes' texts and are not held here.
struct PaletteState {
    MarkColourTable MarkColours{};
    MarkColourTable SavedColours{};
    MarkNameTable SavedNames{};
    MarkColourTable LoadedColours{};
    MarkNameTable LoadedNames{};
    qint16 SelectedMark = 0;
    Rgb CopiedColour{};
    QString PaletteFilePath;
    // What the palette file held when it was last opened or saved.
    FileStamp PaletteFileStamp;
};

// Loads the six default marks (red, yellow, green, cyan, blue, magenta, all unnamed)
// into LoadedColours and LoadedNames.
void ResetColourMarks(PaletteState& state);

// True when a name box text counts as unchanged against a saved name
// (exact match, or the two placeholders against each other).
bool IsNameUnchanged(const QString& shown, const QString& saved);

// True when any mark's colour or shown name differs from the saved snapshot.
bool IsPaletteChanged(const PaletteState& state, const MarkNameTable& shownNames);

} // namespace huebix
