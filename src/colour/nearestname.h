// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QString>

namespace huebix {

// The CSS named colours: the 140 of the JavaScript palette (positions 0..139, alphabetical,
// as preferredJavaScriptName takes them), then rebeccapurple and the "grey" spellings.
constexpr int CssNameCount = 148;

// The name at a position, as the window writes it: for the JavaScript entries the program's
// preferred name of the colour (cyan for aqua, magenta for fuchsia).
QString cssColourName(int position);
// The name at a position exactly as it is spelt in the list.
QString cssNameSpelling(int position);
Rgb cssNameColour(int position);

// The CSS named colour nearest to a colour by CIEDE2000 on the Lab D50 values the lab()
// texts write, so the difference can be worked out again from two lab() texts.
struct NearestName {
    int position = -1;   // as cssColourName takes it
    double deltaE = 0;   // 0 for an exact match
    bool exact = false;  // the colour is the entry's own colour
};

// Of equally near entries the first wins: a JavaScript spelling before a CSS one.
NearestName findNearestCssName(const Rgb& colour);

// The same answer by comparing with every entry in turn: the reference the fast search must equal.
NearestName findNearestCssNameByScan(const Rgb& colour);

} // namespace huebix
