// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLibrary>
#include <QString>

namespace huebix {

// A system library the program needs only for a few commands (Little CMS for Colour Details,
// chmlib for the help viewer), loaded the first time one of its functions is asked for, so
// that start-up does not pay for mapping and relocating it. The library stays loaded.
// Header only: the Qt Core logic uses it as well as the windows.
class SharedLibrary {
public:
    // name without prefix or suffix ("lcms2"), and its major version (the soname's number).
    SharedLibrary(const QString& name, int majorVersion)
        : m_library(name, majorVersion)
    {
    }

    // The function symbol of the library as a pointer of type Function, or null when the
    // library or the symbol cannot be found.
    template <typename Function>
    Function resolve(const char* symbol)
    {
        if (!m_library.isLoaded() && !m_library.load())
            return nullptr;
        return reinterpret_cast<Function>(m_library.resolve(symbol));
    }

    // Why the last load or look-up failed.
    QString errorString() const { return m_library.errorString(); }

private:
    QLibrary m_library;
};

} // namespace huebix
