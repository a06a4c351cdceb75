// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace huebix {

// Makes a colour the main window's selected colour; the main window sets its
// red, green and blue scroll bars in that order.
using ApplyColour = std::function<void(int red, int green, int blue)>;

} // namespace huebix
