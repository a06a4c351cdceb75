// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <optional>

namespace huebix {

// Reads a number field of a palette file as a whole number: blanks around it ignored,
// an optional sign, decimal digits with an optional fraction after a point, rounded to
// the nearest whole number with a half going to the even neighbour (12.5 -> 12, 13.5 -> 14).
// Nothing for an empty field, for anything else (hex "0x10", exponent "1e2", inner blanks),
// and for more than nine digits before the point (far outside any channel).
std::optional<int> convertWholeNumber(QStringView text);

} // namespace huebix
