// SPDX-License-Identifier: GPL-3.0-or-later
#include "palettewindows/coloursquaregrid.h"

#include "palettewindows/coloursquareaccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>
#include <cmath>

namespace huebix {

ColourSquareGrid::ColourSquareGrid(const QString& arrayName, const QList<QRect>& rects,
                                   QWidget* parent)
    : QWidget(parent)
{
    installColourSquareAccessibility();
    setObjectName(arrayName);
    m_squares.reserve(rects.size());
    QRect reach;
    for (const QRect& rect : rects) {
        m_squares.append(Square{rect, rect, QColor(Qt::white), QString()});
        reach = reach.united(rect);
    }
    m_placedSize = QSize(reach.right() + 1, reach.bottom() + 1);
    // The keyboard starts on the square the eye starts on: the top row's leftmost.
    for (int i = 1; i < squareCount(); ++i) {
        const QRect r = m_squares[i].rect;
        const QRect best = m_squares[m_current].rect;
        if (r.top() < best.top() || (r.top() == best.top() && r.left() < best.left()))
            m_current = i;
    }
    // The grid is what the keyboard works in as soon as its window is shown; a click applies
    // a colour without taking the focus from elsewhere.
    setFocusPolicy(Qt::TabFocus);
    setFocus(Qt::OtherFocusReason);
}

void ColourSquareGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_placedSize.isEmpty())
        return;
    const double across = double(width()) / m_placedSize.width();
    const double down = double(height()) / m_placedSize.height();
    const auto x = [across](int value) { return static_cast<int>(std::lround(value * across)); };
    const auto y = [down](int value) { return static_cast<int>(std::lround(value * down)); };
    for (Square& square : m_squares) {
        const QRect& r = square.placed;
        square.rect = QRect(QPoint(x(r.left()), y(r.top())),
                            QPoint(x(r.left() + r.width()) - 1, y(r.top() + r.height()) - 1));
    }
    update();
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
    const bool renamed = square.toolTip != toolTip;
    square.colour = colour;
    square.toolTip = toolTip;
    update(square.rect);
    if (renamed)
        notifySquareRenamed(this, index);
}

void ColourSquareGrid::setCurrentSquare(int index)
{
    if (index < 0 || index >= squareCount() || index == m_current)
        return;
    update(m_squares[m_current].rect);
    m_current = index;
    update(m_squares[m_current].rect);
    if (hasFocus())
        notifySquareFocused(this, m_current);
}

void ColourSquareGrid::activateSquare(int index)
{
    if (index < 0 || index >= squareCount())
        return;
    setCurrentSquare(index);
    emit squarePressed(index);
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

int ColourSquareGrid::neighbour(int key) const
{
    // Squares of a row share their top edge; squares of a column share their left edge.
    const QRect here = m_squares[m_current].rect;
    // How far a square lies in the key's direction, or -1 when it is not that way.
    const auto distance = [&](const QRect& r) {
        const bool sameRow = r.top() == here.top();
        const bool sameColumn = r.left() == here.left();
        switch (key) {
        case Qt::Key_Left:
            return sameRow && r.left() < here.left() ? here.left() - r.left() : -1;
        case Qt::Key_Right:
            return sameRow && r.left() > here.left() ? r.left() - here.left() : -1;
        case Qt::Key_Up:
            return sameColumn && r.top() < here.top() ? here.top() - r.top() : -1;
        case Qt::Key_Down:
            return sameColumn && r.top() > here.top() ? r.top() - here.top() : -1;
        case Qt::Key_Home: // the row's first square lies nearest to the left edge
            return sameRow ? r.left() : -1;
        case Qt::Key_End: // and its last nearest to the right edge
            return sameRow ? width() - r.left() : -1;
        default:
            return -1;
        }
    };
    int best = -1;
    int bestDistance = -1;
    for (int i = 0; i < squareCount(); ++i) {
        const int d = distance(m_squares[i].rect);
        if (d >= 0 && (best < 0 || d < bestDistance)) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void ColourSquareGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    for (const Square& square : std::as_const(m_squares)) {
        if (square.rect.intersects(dirty))
            painter.fillRect(square.rect, square.colour);
    }
    if (hasFocus() && m_current < squareCount()) {
        // Black outside, white inside: the ring shows on every colour of the palettes.
        const QRect ring = m_squares[m_current].rect;
        painter.setPen(Qt::black);
        painter.drawRect(ring.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
        painter.drawRect(ring.adjusted(1, 1, -2, -2));
        painter.setPen(Qt::black);
        painter.drawRect(ring.adjusted(2, 2, -3, -3));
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
        activateSquare(index);
}

void ColourSquareGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        setCurrentSquare(neighbour(event->key()));
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            activateSquare(m_current);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ColourSquareGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_current < squareCount()) {
        update(m_squares[m_current].rect);
        notifySquareFocused(this, m_current);
    }
}

void ColourSquareGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (m_current < squareCount())
        update(m_squares[m_current].rect);
}

} // namespace huebix
