// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

// The tooltip of the sample a screen pick starts from: dragged from it, or, where the
// desktop's own picker does the picking, a click on it.
inline const QString DragPickToolTip =
    QStringLiteral("Drag and drop from here to pick a colour anywhere on the screen");
inline const QString ClickPickToolTip = QStringLiteral("Click here to pick a colour anywhere on the screen");

// The question before a changed palette is left: by New, Open or closing the program.
inline const QString SaveChangedPaletteQuestion =
    QStringLiteral("The palette has been changed. Do you want to save it?");

} // namespace huebix
