// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace huebix {

// Installs, once, the screen-reader interface of the help topic: a read-only multi-line text
// with a caret, which a screen reader reads line by line and from the caret to the end.
void installHelpTopicAccessibility();

} // namespace huebix
