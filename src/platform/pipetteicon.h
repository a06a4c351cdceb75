// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace huebix {

// A pipette drawn in the text colour of the palette in force when it is painted, so it
// reads on light and dark themes alike, sharp at any pixel ratio.
QIcon pipetteIcon();

} // namespace huebix
