#include "mainwindow/unexpectederror.h"

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace huebix {

namespace {
UnexpectedErrorRouter::Handler& currentHandler()
{
    static UnexpectedErrorRouter::Handler handler;
    return handler;
}
} // namespace

void UnexpectedErrorRouter::install(Handler handler)
{
    currentHandler() = std::move(handler);
}

void UnexpectedErrorRouter::uninstall()
{
    currentHandler() = nullptr;
}

void UnexpectedErrorRouter::report()
{
    // Copy first: the handler may uninstall itself while it closes the windows.
    const Handler handler = currentHandler();
    if (handler)
        handler();
}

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
