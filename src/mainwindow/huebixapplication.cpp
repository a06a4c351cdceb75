// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/huebixapplication.h"

#include "mainwindow/unexpectederror.h"

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace huebix {

HuebixApplication::HuebixApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
#ifdef Q_OS_UNIX
    // A write beyond the process's file-size limit raises SIGXFSZ, which ends the program by
    // default. Qt writes files of its own at any moment (the file dialog's state), so the
    // signal is ignored for the whole run: such a write then fails with EFBIG, and every
    // write of the program checks its result.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool HuebixApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        UnexpectedErrorRouter::report();
        return false;
    }
}

} // namespace huebix
