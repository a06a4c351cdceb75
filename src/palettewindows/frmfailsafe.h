// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palettewindows/applycolour.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace huebix {

class ColourSquareGrid;

// The Failsafe palette: the 16 failsafe colours in one row; a left press on one
// applies its colour to the main window.
class FrmFailsafe final : public QWidget {
    Q_OBJECT
public:
    // A top-level window without owner, unloaded when closed.
    explicit FrmFailsafe(ApplyColour applyColour);

    // The squares lblFailsafeColor(0..15); rectangles in this window's coordinates.
    ColourSquareGrid* squareGrid() const { return lblFailsafeColor; }
    QRect squareRect(int index) const;
    QString squareToolTip(int index) const;

private:
    void load();
    // A left press on a square: its colour goes to the main window.
    void applySquareColour(int index);

    ApplyColour m_applyColour;
    ColourSquareGrid* lblFailsafeColor = nullptr;
};

} // namespace huebix
