// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QString>
#include <optional>

namespace huebix {

// Reads a colour that a user drags or pastes as text: "#RRGGBB", "#RGB",
// "rgb(R, G, B)" or "rgb(R G B)" with channels 0..255, or one of the 140 JavaScript
// colour names; letter case and blanks around the text do not matter. Nothing otherwise.
std::optional<Rgb> parseColourText(const QString& text);

} // namespace huebix
