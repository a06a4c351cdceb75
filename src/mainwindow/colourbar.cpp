#include "mainwindow/colourbar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace huebix {

ColourBar::ColourBar(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
}

QSize ColourBar::sizeHint() const
{
    return QSize(CellCount * m_cellWidth, m_cellHeight);
}

void ColourBar::showShadesOf(Rgb colour)
{
    std::array<Rgb, CellCount> cells{};
    const int m = std::min({colour.red, colour.green, colour.blue});
    for (int i = 0; i < CellCount; ++i) {
        const int d = i - m;
        cells[static_cast<size_t>(i)] =
            Rgb{std::min(colour.red + d, 255), std::min(colour.green + d, 255), std::min(colour.blue + d, 255)};
    }
    setCells(cells);
}

void ColourBar::setCells(const std::array<Rgb, CellCount>& cells)
{
    if (cells == m_cells)
        return;
    m_cells = cells;
    update();
}

QRect ColourBar::cellRect(int index) const
{
    return QRect(index * m_cellWidth, 0, m_cellWidth, m_cellHeight);
}

void ColourBar::setCellSize(QSize size)
{
    m_cellWidth = qMax(1, size.width());
    m_cellHeight = qMax(1, size.height());
    setFixedSize(sizeHint());
    update();
}

int ColourBar::cellAt(int x) const
{
    if (x < 0)
        return -1;
    const int index = x / m_cellWidth;
    return index < CellCount ? index : -1;
}

void ColourBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const int first = qMax(0, cellAt(dirty.left()));
    const int last = qMin(CellCount - 1, dirty.right() / m_cellWidth);
    for (int i = first; i <= last; ++i) {
        const Rgb& c = m_cells[static_cast<size_t>(i)];
        painter.fillRect(cellRect(i), QColor(c.red, c.green, c.blue));
    }
}

void ColourBar::mousePressEvent(QMouseEvent* event)
{
    m_pressedCell = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint().x()) : -1;
}

void ColourBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    const int cell = rect().contains(p) ? cellAt(p.x()) : -1;
    const int pressed = m_pressedCell;
    m_pressedCell = -1;
    if (cell >= 0 && cell == pressed)
        emit cellClicked(cell);
}

} // namespace huebix
