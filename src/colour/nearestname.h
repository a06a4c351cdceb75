// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

namespace huebix {

// The JavaScript colour nearest to a colour by CIEDE2000 on Lab D65.
struct NearestName {
    int position = -1;   // alphabetical position, as preferredJavaScriptName takes it
    double deltaE = 0;   // 0 for an exact match
    bool exact = false;  // the colour is the entry's own colour
};

// Searches the 140 JavaScript colours; of equally near entries the first alphabetical wins.
NearestName findNearestJavaScriptName(const Rgb& colour);

// The same answer by comparing with every entry in turn: the reference the fast search must equal.
NearestName findNearestJavaScriptNameByScan(const Rgb& colour);

} // namespace huebix
