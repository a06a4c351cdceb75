// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QString>
#include <array>

namespace huebix {

// The colour long: red + 256 * green + 65536 * blue. Callers pass channels 0..255.
qint32 colourLong(int red, int green, int blue);
qint32 colourLong(const Rgb& colour);

// The colour long of white.
constexpr qint32 WhiteColourLong = 0xFFFFFF;

// Splits a colour long into its channels: red is the low byte, blue the third.
Rgb splitColourLong(qint32 colour);

// The 256 hex texts "00".."FF"; entry i is i as two upper-case hex digits.
const std::array<QString, 256>& hexPairs();

// Drops leading "0" characters while at least two characters remain ("007" -> "7", "0" stays "0").
QString stripLeadingZeros(const QString& text);

// Reads decimal channel text: blanks around it allowed, leading zeros allowed.
// Returns the channel 0..255, or -1 for any other text (never fails outward).
qint16 parseDecimalChannel(const QString& text);

// Reads hex channel text: blanks around it allowed, any letter case, exactly two digits.
// Returns the two upper-case digits, or the text "-1".
QString parseHexChannel(const QString& text);

// Channel text as the value boxes show it: decimal in Dec mode, two upper-case digits in Hex mode.
QString channelText(int channel, bool hexMode);

} // namespace huebix
