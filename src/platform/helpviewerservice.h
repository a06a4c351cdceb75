// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

// Shows topics of a compiled HTML help file (.chm).
class HelpViewerService {
public:
    virtual ~HelpViewerService() = default;
    // Shows topic (a page name inside the file) of the help file at chmPath.
    // Returns false when the request cannot be made at all (the file cannot be read).
    virtual bool displayTopic(const QString& chmPath, const QString& topic) = 0;
    // Closes every help window the program opened.
    virtual void closeAll() = 0;
};

} // namespace huebix
