#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace huebix {

// A palette window's control array of colour squares, painted by one widget: each
// square has a fixed rectangle, a colour and a tooltip. Where squares overlap, the
// one with the higher index lies on top, for painting and for the mouse.
class ColourSquareGrid final : public QWidget {
    Q_OBJECT
public:
    // arrayName becomes the objectName; rects are in this widget's coordinates.
    ColourSquareGrid(const QString& arrayName, const QList<QRect>& rects, QWidget* parent);

    int squareCount() const { return static_cast<int>(m_squares.size()); }
    QRect squareRect(int index) const;
    QColor squareColour(int index) const;
    QString squareToolTip(int index) const;

    // Sets one square's colour and tooltip and repaints it.
    void setSquare(int index, const QColor& colour, const QString& toolTip);

    // The topmost square under a point, or -1.
    int squareAt(QPoint position) const;

signals:
    // Emitted when the left mouse button goes down on a square.
    void squarePressed(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Square {
        QRect rect;
        QColor colour;
        QString toolTip;
    };
    QList<Square> m_squares;
};

} // namespace huebix
