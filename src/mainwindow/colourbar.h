// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QImage>
#include <QWidget>
#include <array>

namespace huebix {

// The colour bar (lblColorBar): 256 cells of 3 x 20 pixels side by side, painted in one pass.
// A larger font widens the bar (setBarSize); every cell then starts and ends on a whole
// pixel, so neighbouring cells differ in width by one pixel at most and none is blurred.
// From the keyboard it is one control whose position is a cell: Left/Right/Home/End move a
// focus ring over the cells and Space or Enter apply the cell as a click does.
class ColourBar : public QWidget {
    Q_OBJECT
public:
    // The cells, and their size at the usual font.
    static constexpr int CellCount = 256;
    static constexpr int CellWidth = 3;
    static constexpr int CellHeight = 20;

    // A bar of black cells until showShadesOf or setCells.
    explicit ColourBar(QWidget* parent = nullptr);

    // Shows the shades of colour: from the darkest colour of its shade through the colour
    // itself to white, one step of every channel per cell.
    void showShadesOf(Rgb colour);
    // Shows these cells; repaints only when they differ from the shown ones.
    void setCells(const std::array<Rgb, CellCount>& cells);
    // The colour of one cell, 0 to 255.
    Rgb cell(int index) const { return m_cells.at(static_cast<size_t>(index)); }
    // Every cell's colour, darkest first.
    const std::array<Rgb, CellCount>& cells() const { return m_cells; }
    // The cell's rectangle in the bar's own coordinates.
    QRect cellRect(int index) const;
    // The cell under x in the bar's own coordinates, or -1 beside the bar.
    int cellAt(int x) const;
    // Gives every cell this size (at least 1 x 1) and the bar the size of all of them.
    void setCellSize(QSize size);
    // Gives the bar this size (at least one pixel for each cell), shared out among the cells.
    void setBarSize(QSize size);

    // The cell the keyboard is on (0..255).
    int currentCell() const { return m_currentCell; }
    // Moves the keyboard position (clamped to the cells) without applying the cell.
    void setCurrentCell(int index);
    // Applies the current cell exactly as a click on it does.
    void activateCurrentCell();

    // The size of all the cells side by side.
    QSize sizeHint() const override;

signals:
    // Emitted when a cell is clicked (pressed and released on the same cell) with the left
    // button, or applied from the keyboard or by a screen reader.
    void cellClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Where the cell starts, in pixels from the bar's left edge.
    int cellLeft(int index) const;
    void redrawRow();
    QRect focusRingRect() const;

    std::array<Rgb, CellCount> m_cells{};
    QImage m_row; // one pixel for each pixel of the bar's width, drawn stretched to its height
    int m_pressedCell = -1;
    int m_currentCell = 0;
    int m_width = CellCount * CellWidth;
    int m_height = CellHeight;
};

} // namespace huebix
