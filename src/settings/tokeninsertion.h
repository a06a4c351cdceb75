// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

// A custom template after a token was inserted, and where the caret goes.
struct TokenInsertion {
    QString text;
    int caret = 0;
};

// Puts token at the caret (selectionLength 0) or in place of the selection starting at
// selectionStart, cuts the result to CustomFormatMaxLength characters and places the
// caret right after the token (at most at the end of the cut text).
TokenInsertion insertToken(const QString& text, int selectionStart, int selectionLength, const QString& token);

} // namespace huebix
