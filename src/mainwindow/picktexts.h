// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

// What the user is told when a pick on a desktop that picks for the program comes to nothing.
inline const QString NoDesktopPickerMessage = QStringLiteral(
    "Huebix cannot read the screen on this desktop, and the desktop's colour picker did not answer.\r\n\r\n"
    "Picking a colour here needs the desktop portal (xdg-desktop-portal) with its colour picker.");
inline const QString DesktopPickFailedMessage = QStringLiteral("The desktop's colour picker could not pick a colour.");
// A pick by click whose pointer and keyboard another program kept.
inline const QString PickGrabFailedMessage = QStringLiteral(
    "Huebix could not take the pointer and the keyboard for the pick: another program holds them.");

} // namespace huebix
