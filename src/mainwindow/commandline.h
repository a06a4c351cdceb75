// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/pickformats.h"

#include <QString>
#include <optional>

class QCoreApplication;

namespace huebix {

// What the command line asks the program to do.
struct StartRequest {
    enum class Kind {
        Window, // the main window, with file opened in it when one is given
        Pick,   // one pixel picked and printed, without the main window
        Error,  // a command line the program cannot follow: message, then exitStatus
    };
    Kind kind = Kind::Window;
    QString file;                     // an absolute path, or empty
    std::optional<PickFormat> format; // Pick: the format asked for; empty: the standard format
    QString message;                  // Error: what standard error says
    int exitStatus = 0;
};

// The exit statuses of a pick from the command line.
constexpr int PickTakenStatus = 0;
constexpr int PickCancelledStatus = 1;
constexpr int PickUnusableStatus = 2; // a wrong command line, no display, no way to pick

// Reads app's arguments. --help and --version are answered on standard output, and an unknown
// option on standard error, by Qt's own parser, which then ends the program.
StartRequest readCommandLine(QCoreApplication& app);

} // namespace huebix
