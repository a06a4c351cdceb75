// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QString>
#include <array>

namespace huebix {

// The reference colour sets, filled once and never changed afterwards.
struct ColourTables {
    std::array<Rgb, 216> websafeChannels;
    std::array<qint32, 216> websafeColours;
    std::array<qint32, 16> failsafeColours;
    std::array<QString, 16> failsafeCodes;
    std::array<qint32, 140> javaScriptColours;   // alphabetical order
    std::array<QString, 140> javaScriptNames;    // alphabetical order
    std::array<QString, 140> javaScriptEntries;  // "name #RRGGBB", alphabetical order
    std::array<qint32, 140> dotNetColours;       // order of the Visual Studio .NET colour list
    std::array<QString, 140> dotNetEntries;      // "name #RRGGBB", .NET order
};

// Fills the hex pairs the codes are written with; the reference tables are made on first
// use. Safe to call more than once.
void initColourTables();

// The tables (filled on first use if initColourTables has not run yet).
const ColourTables& colourTables();

bool isWebsafeColour(qint32 colour);
bool isFailsafeColour(qint32 colour);

// Position of the first alphabetical JavaScript entry with this colour, or -1.
int findJavaScriptColour(qint32 colour);

// The name to show or copy for an alphabetical position: "aqua" becomes "cyan", "fuchsia" "magenta".
QString preferredJavaScriptName(int position);

// "W", "F", "J" appended in that order as they apply (websafe, failsafe, JavaScript).
QString colourPropertyMarks(qint32 colour);

} // namespace huebix
