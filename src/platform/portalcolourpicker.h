// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/displayservice.h"

#include <QDBusConnection>
#include <QString>
#include <functional>

class QObject;

namespace huebix {

// The desktop portal's colour picker (org.freedesktop.portal.Screenshot, PickColor), for
// desktops where a program can neither read the screen nor follow the pointer (Wayland).
class PortalColourPicker {
public:
    using Done = std::function<void(const DesktopPick&)>;

    // Talks to the portal on the given bus (the session bus in the program).
    explicit PortalColourPicker(QDBusConnection bus);

    // Asks the portal for a colour. done runs once from the event loop with the answer
    // (Unavailable when no portal of version 2 or later answers); never after context is gone.
    void pick(QObject* context, Done done);

    // One channel of the portal's sRGB colour (0.0 to 1.0) as 0..255, rounded to nearest.
    static int channelFromPortal(double value);

    // Where the portal's answer to a request with this token arrives, for a caller whose
    // unique bus name is sender (":1.42" gives ".../request/1_42/<token>").
    static QString requestPath(const QString& sender, const QString& token);

private:
    QDBusConnection m_bus;
};

} // namespace huebix
