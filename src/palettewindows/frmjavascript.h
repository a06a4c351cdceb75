// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palettewindows/applycolour.h"

#include <QRect>
#include <QString>
#include <QWidget>

class QAction;
class QToolBar;

namespace huebix {

class ColourSquareGrid;

// The JavaScript palette: the 140 named colours, alphabetically or in the order of the
// Visual Studio .NET colour list, switched by a small toolbar; a left press on a square
// applies the colour it shows to the main window.
class FrmJavaScript final : public QWidget {
    Q_OBJECT
public:
    // A top-level window without owner, unloaded when closed. sortIndex 1 starts in the
    // .NET order, any other value alphabetically.
    FrmJavaScript(int sortIndex, ApplyColour applyColour);

    // True while the alphabetical order is on display (toolbar button 1 pressed).
    bool isSortedAlphabetically() const;

    QToolBar* sortToolbar() const { return tbrSortTools; }
    // The toolbar button with key "Alphabetically" or "DotNet"; null for other keys.
    QAction* sortButton(const QString& key) const;

    // The squares lblJavaScriptColor(0..139); rectangles in this window's coordinates.
    ColourSquareGrid* squareGrid() const { return lblJavaScriptColor; }
    QRect squareRect(int index) const;
    QString squareToolTip(int index) const;

private:
    void load(int sortIndex);
    void sortAlphabetically();
    void sortLikeDotNet();
    // A sort button: the squares in that order.
    void sortButtonTriggered(QAction* button);
    // A left press on a square: the colour it shows goes to the main window.
    void applySquareColour(int index);

    ApplyColour m_applyColour;
    QToolBar* tbrSortTools = nullptr;
    QAction* m_alphabeticallyButton = nullptr;
    QAction* m_dotNetButton = nullptr;
    ColourSquareGrid* lblJavaScriptColor = nullptr;
};

} // namespace huebix
