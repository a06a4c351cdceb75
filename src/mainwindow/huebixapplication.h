// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace huebix {

// The application object: catches exceptions that escape event delivery, so that
// an error in any window ends in the one unexpected-error message, and keeps a file-size
// limit from killing the program (a write beyond it fails instead).
class HuebixApplication : public QApplication {
    Q_OBJECT
public:
    // Starts the application with the command line.
    HuebixApplication(int& argc, char** argv);
    // Delivers the event; an exception escaping the receiver goes to the unexpected-error path.
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace huebix
