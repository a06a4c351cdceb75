#include "palettewindows/coloursquaregrid.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>

namespace huebix {

ColourSquareGrid::ColourSquareGrid(const QString& arrayName, const QList<QRect>& rects,
                                   QWidget* parent)
    : QWidget(parent)
{
    setObjectName(arrayName);
    m_squares.reserve(rects.size());
    for (const QRect& rect : rects)
        m_squares.append(Square{rect, QColor(Qt::white), QString()});
}

QRect ColourSquareGrid::squareRect(int index) const
{
    return index >= 0 && index < squareCount() ? m_squares[index].rect : QRect();
}

QColor ColourSquareGrid::squareColour(int index) const
{
    return index >= 0 && index < squareCount() ? m_squares[index].colour : QColor();
}

QString ColourSquareGrid::squareToolTip(int index) const
{
    return index >= 0 && index < squareCount() ? m_squares[index].toolTip : QString();
}

void ColourSquareGrid::setSquare(int index, const QColor& colour, const QString& toolTip)
{
    if (index < 0 || index >= squareCount())
        return;
    Square& square = m_squares[index];
    square.colour = colour;
    square.toolTip = toolTip;
    update(square.rect);
}

int ColourSquareGrid::squareAt(QPoint position) const
{
    for (int i = squareCount() - 1; i >= 0; --i) {
        if (m_squares[i].rect.contains(position))
            return i;
    }
    return -1;
}

bool ColourSquareGrid::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = squareAt(help->pos());
        if (index >= 0 && !m_squares[index].toolTip.isEmpty()) {
            // Tied to the square's rectangle, so moving to the next square shows its own text.
            QToolTip::showText(help->globalPos(), m_squares[index].toolTip, this,
                               m_squares[index].rect);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void ColourSquareGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    for (const Square& square : std::as_const(m_squares)) {
        if (square.rect.intersects(dirty))
            painter.fillRect(square.rect, square.colour);
    }
}

void ColourSquareGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = squareAt(event->position().toPoint());
    if (index >= 0)
        emit squarePressed(index);
}

} // namespace huebix
