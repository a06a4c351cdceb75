#include "mainwindow/coloursample.h"

#include "colour/channeltext.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace huebix {

namespace {
QColor toQColor(qint32 colour)
{
    const Rgb rgb = SplitColourLong(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}
} // namespace

ColourSample::ColourSample(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourSample::setBackColor(qint32 colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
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
