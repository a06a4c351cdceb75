// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"
#include "palettewindows/applycolour.h"
#include "palettewindows/coloursquaregrid.h"

#include <QApplication>
#include <QColor>
#include <QList>
#include <QTest>
#include <QWidget>

namespace huebix::testing {

// Stands in for the main window's scroll bars: records every colour a palette applies.
struct AppliedColours {
    QList<Rgb> calls;

    ApplyColour callback()
    {
        return [this](int red, int green, int blue) { calls.append(Rgb{red, green, blue}); };
    }
};

inline QColor toQColor(const Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Presses the left button at the centre of one square, as the user would.
inline void pressSquare(ColourSquareGrid* grid, int index, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(grid, button, Qt::NoModifier, grid->squareRect(index).center());
}

// The palette windows still alive (closed ones are deleted once events run).
inline int livePaletteWindows()
{
    int count = 0;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        if (widget->property("huebixForm").toBool())
            ++count;
    }
    return count;
}

} // namespace huebix::testing
