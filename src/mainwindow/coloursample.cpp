// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/coloursample.h"

#include "colour/channeltext.h"
#include "mainwindow/colouraccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace huebix {

namespace {
QColor toQColor(qint32 colour)
{
    const Rgb rgb = splitColourLong(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}
} // namespace

ColourSample::ColourSample(QWidget* parent)
    : QWidget(parent)
{
    installColourAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourSample::setBackColor(qint32 colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
    // A screen reader hears the new colour: the name carries it. Nothing is made for a
    // drag's every step when no assistive technology listens.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ColourSample::paintEvent(QPaintEvent*)
{
    // A disabled sample keeps its colour: the colour is the mark's, not a state.
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_backColor));
}

void ColourSample::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event);
}

void ColourSample::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event);
}

void ColourSample::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event);
}

void ColourSample::keyPressEvent(QKeyEvent* event)
{
    emit keyPressed(event);
    if (!event->isAccepted())
        QWidget::keyPressEvent(event);
}

} // namespace huebix
