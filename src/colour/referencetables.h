#pragma once

#include "colour/rgb.h"

#include <QString>
#include <array>

namespace huebix {

// The reference colour sets, filled once and never changed afterwards.
struct ColourTables {
    std::array<Rgb, 216> WebsafeChannels;
    std::array<qint32, 216> WebsafeColours;
    std::array<qint32, 16> FailsafeColours;
    std::array<QString, 16> FailsafeCodes;
    std::array<qint32, 140> JavaScriptColours;   // alphabetical order
    std::array<QString, 140> JavaScriptNames;    // alphabetical order
    std::array<QString, 140> JavaScriptEntries;  // "name #RRGGBB", alphabetical order
    std::array<qint32, 140> DotNetColours;       // order of the Visual Studio .NET colour list
    std::array<QString, 140> DotNetEntries;      // "name #RRGGBB", .NET order
};

// Fills the hex pairs and the reference tables; safe to call more than once.
void InitColourTables();

// The tables (filled on first use if InitColourTables has not run yet).
const ColourTables& colourTables();

bool IsWebsafeColour(qint32 colour);
bool IsFailsafeColour(qint32 colour);

// Position of the first alphabetical JavaScript entry with this colour, or -1.
int FindJavaScriptColour(qint32 colour);

// The name to show or copy for an alphabetical position: "aqua" becomes "cyan", "fuchsia" "magenta".
QString PreferredJavaScriptName(int position);

// "W", "F", "J" appended in that order as they apply (websafe, failsafe, JavaScript).
QString ColourPropertyMarks(qint32 colour);

} // namespace huebix
