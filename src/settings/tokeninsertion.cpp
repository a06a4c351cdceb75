// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/tokeninsertion.h"

#include "settings/settings.h"

#include <algorithm>

namespace huebix {

TokenInsertion insertToken(const QString& text, int selectionStart, int selectionLength, const QString& token)
{
    const int length = static_cast<int>(text.size());
    const int start = std::clamp(selectionStart, 0, length);
    const int replaced = std::clamp(selectionLength, 0, length - start);

    TokenInsertion result;
    result.text = text.left(start) + token + text.mid(start + replaced);
    // As when typing, the template never grows past its limit: its end falls off.
    result.text.truncate(CustomFormatMaxLength);
    result.caret = std::min(start + static_cast<int>(token.size()), static_cast<int>(result.text.size()));
    return result;
}

} // namespace huebix
