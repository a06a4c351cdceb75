// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/colourbar.h"

#include "mainwindow/colouraccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace huebix {

ColourBar::ColourBar(QWidget* parent)
    : QWidget(parent)
    , m_row(CellCount * CellWidth, 1, QImage::Format_RGB32)
{
    m_row.fill(Qt::black);
    installColourAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached by Tab only: a click applies a cell and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
}

QSize ColourBar::sizeHint() const
{
    return QSize(m_width, m_height);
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
    const Rgb before = m_cells[static_cast<size_t>(m_currentCell)];
    m_cells = cells;
    redrawRow();
    update();
    if (QAccessible::isActive() && before != m_cells[static_cast<size_t>(m_currentCell)]) {
        // The name carries the current cell's colour.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ColourBar::redrawRow()
{
    auto* pixels = reinterpret_cast<QRgb*>(m_row.bits());
    for (int cell = 0, x = 0; cell < CellCount; ++cell) {
        const Rgb& c = m_cells[static_cast<size_t>(cell)];
        const QRgb colour = qRgb(c.red, c.green, c.blue);
        for (const int end = cellLeft(cell + 1); x < end; ++x)
            pixels[x] = colour;
    }
}

int ColourBar::cellLeft(int index) const
{
    // The bar's width shared out: cell i starts at floor(i * width / 256).
    return index * m_width / CellCount;
}

QRect ColourBar::cellRect(int index) const
{
    const int left = cellLeft(index);
    return QRect(left, 0, cellLeft(index + 1) - left, m_height);
}

void ColourBar::setCellSize(QSize size)
{
    setBarSize(QSize(CellCount * qMax(1, size.width()), size.height()));
}

void ColourBar::setBarSize(QSize size)
{
    m_width = qMax(CellCount, size.width());
    m_height = qMax(1, size.height());
    m_row = QImage(m_width, 1, QImage::Format_RGB32);
    redrawRow();
    setFixedSize(sizeHint());
    update();
}

int ColourBar::cellAt(int x) const
{
    if (x < 0 || x >= m_width)
        return -1;
    // The largest i with cellLeft(i) <= x.
    return (CellCount * (x + 1) - 1) / m_width;
}

void ColourBar::setCurrentCell(int index)
{
    index = qBound(0, index, CellCount - 1);
    if (index == m_currentCell)
        return;
    const QRect before = focusRingRect();
    m_currentCell = index;
    if (hasFocus()) {
        update(before);
        update(focusRingRect());
    }
    QAccessibleValueChangeEvent value(this, m_currentCell);
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

void ColourBar::activateCurrentCell()
{
    emit cellClicked(m_currentCell);
}

QRect ColourBar::focusRingRect() const
{
    // One pixel either side of the cell, so the ring never hides a narrow cell.
    return cellRect(m_currentCell).adjusted(-1, 0, 1, 0).intersected(rect());
}

void ColourBar::paintEvent(QPaintEvent*)
{
    // One row image of the bar's width, stretched down, instead of 256 fills: a drag
    // repaints the whole bar every frame.
    QPainter painter(this);
    painter.drawImage(QRect(0, 0, m_width, m_height), m_row);
    if (hasFocus()) {
        // Black and white, so the ring shows on any shade.
        const QRect ring = focusRingRect();
        painter.setPen(Qt::black);
        painter.drawRect(ring.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
        painter.drawRect(ring.adjusted(1, 1, -2, -2));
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
    if (cell >= 0 && cell == pressed) {
        setCurrentCell(cell);
        emit cellClicked(cell);
    }
}

void ColourBar::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentCell(m_currentCell - 1);
        break;
    case Qt::Key_Right:
        setCurrentCell(m_currentCell + 1);
        break;
    case Qt::Key_Home:
        setCurrentCell(0);
        break;
    case Qt::Key_End:
        setCurrentCell(CellCount - 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            activateCurrentCell();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ColourBar::focusInEvent(QFocusEvent* event)
{
    update(focusRingRect());
    QWidget::focusInEvent(event);
}

void ColourBar::focusOutEvent(QFocusEvent* event)
{
    update(focusRingRect());
    QWidget::focusOutEvent(event);
}

} // namespace huebix
