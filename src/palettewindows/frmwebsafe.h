// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palettewindows/applycolour.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace huebix {

class ColourSquareGrid;

// The Websafe palette: the 216 websafe colours as squares; a left press on one
// applies its colour to the main window.
class FrmWebsafe final : public QWidget {
    Q_OBJECT
public:
    // A top-level window without owner, unloaded when closed.
    explicit FrmWebsafe(ApplyColour applyColour);

    // The squares lblWebsafeColor(0..215); rectangles in this window's coordinates.
    ColourSquareGrid* squareGrid() const { return lblWebsafeColor; }
    QRect squareRect(int index) const;
    QString squareToolTip(int index) const;

private:
    void load();
    // A left press on a square: its colour goes to the main window.
    void applySquareColour(int index);

    ApplyColour m_applyColour;
    ColourSquareGrid* lblWebsafeColor = nullptr;
};

} // namespace huebix
