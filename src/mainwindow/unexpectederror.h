// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace huebix {

// Where an exception escaping a handler goes: the program's one unexpected-error path.
// Main installs the main window's handler; until then errors are dropped silently.
class UnexpectedErrorRouter {
public:
    // What handles an unexpected error.
    using Handler = std::function<void()>;
    // Makes handler the one that report calls, in place of any earlier one.
    static void install(Handler handler);
    // Removes the handler: errors are dropped silently again.
    static void uninstall();
    // Reports an unexpected error to the installed handler, if any.
    static void report();
};

// Runs f; any exception it throws goes to the unexpected-error path instead of further up.
template <typename F>
void runGuarded(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        UnexpectedErrorRouter::report();
    }
}

// Wraps a slot so that an exception escaping it is reported, never thrown through Qt.
template <typename F>
auto guarded(F f)
{
    return [f = std::move(f)](auto&&... args) {
        runGuarded([&] {
            // Signals may carry arguments the slot does not take (QTimer's private tag).
            if constexpr (std::is_invocable_v<const F&, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        });
    };
}

} // namespace huebix
