// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

// The example code text the Options dialog shows for a format list position: the colour
// red 255, green 204, blue 0 in that format, HTML Hex without its "#", Custom from
// customFormat. The text is meant to be shown as plain text ("&H0000CCFF&" for VB Hex).
// Positions outside 0..11 give the empty text.
QString buildFormatExample(int position, const QString& customFormat);

} // namespace huebix
