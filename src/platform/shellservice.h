// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

// Requests to the desktop shell. Each returns false when the request could not be made.
class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a web address or a "mailto:" address with the user's default program.
    virtual bool openUrl(const QString& address) = 0;
    // Opens a text file in the user's text editor; the path is passed as one argument.
    virtual bool openInTextEditor(const QString& path) = 0;
};

} // namespace huebix
