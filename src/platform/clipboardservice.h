// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

// The system clipboard that other programs paste from.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    // Empties the clipboard and puts text on it; failures are the caller's to ignore.
    virtual void putText(const QString& text) = 0;
};

} // namespace huebix
