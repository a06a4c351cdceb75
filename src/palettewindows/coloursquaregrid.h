// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace huebix {

// A palette window's control array of colour squares, painted by one widget: each
// square has a fixed rectangle, a colour and a tooltip. Where squares overlap, the
// one with the higher index lies on top, for painting and for the mouse. The keyboard
// moves a focus ring over the squares (arrows, Home/End within a row) and Space or Enter
// applies the square under the ring as a click does.
class ColourSquareGrid final : public QWidget {
    Q_OBJECT
public:
    // arrayName becomes the objectName; rects are in this widget's coordinates. A grid made
    // smaller or larger than the rects reach scales them with it, edges on whole pixels.
    ColourSquareGrid(const QString& arrayName, const QList<QRect>& rects, QWidget* parent);

    int squareCount() const { return static_cast<int>(m_squares.size()); }
    QRect squareRect(int index) const;
    QColor squareColour(int index) const;
    QString squareToolTip(int index) const;

    // Sets one square's colour and tooltip and repaints it.
    void setSquare(int index, const QColor& colour, const QString& toolTip);

    // The topmost square under a point, or -1.
    int squareAt(QPoint position) const;

    // The square under the focus ring.
    int currentSquare() const { return m_current; }
    // Moves the focus ring to a square (ignored for an index outside the grid).
    void setCurrentSquare(int index);
    // Does what a click on the square does.
    void activateSquare(int index);

signals:
    // Emitted when the left mouse button goes down on a square.
    void squarePressed(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The next square from the current one in a direction, or -1 at the edge.
    int neighbour(int key) const;
    struct Square {
        QRect placed; // where it was placed
        QRect rect;   // where it is at the grid's size
        QColor colour;
        QString toolTip;
    };
    QList<Square> m_squares;
    QSize m_placedSize; // the size the placed squares reach
    int m_current = 0;
};

} // namespace huebix
