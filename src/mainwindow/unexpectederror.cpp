// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/unexpectederror.h"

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

} // namespace huebix
