// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

// The text as one line of a palette file: each line break (CR LF, CR or LF) and each tab
// becomes one blank.
QString oneLineText(const QString& text);

} // namespace huebix
