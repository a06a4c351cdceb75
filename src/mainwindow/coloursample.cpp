#include "mainwindow/coloursample.h"

#include "colour/channeltext.h"
#include "mainwindow/colourdrag.h"

#include <QDropEvent>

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
    setAcceptDrops(true);
}

bool ColourSample::event(QEvent* event)
{
    // Only the selected mark's sample is enabled, yet a colour may be dropped on any of
    // them: QWidget::event() would turn drops on a disabled sample away. While the whole
    // row is disabled, so are the drops.
    if (parentWidget() && !parentWidget()->isEnabled())
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::DragEnter:
        dragEnterEvent(static_cast<QDragEnterEvent*>(event));
        return true;
    case QEvent::DragMove:
        dragMoveEvent(static_cast<QDragMoveEvent*>(event));
        return true;
    case QEvent::DragLeave:
        return true;
    case QEvent::Drop:
        dropEvent(static_cast<QDropEvent*>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void ColourSample::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && ColourOfMimeData(*event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ColourSample::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData() && ColourOfMimeData(*event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ColourSample::dropEvent(QDropEvent* event)
{
    const auto colour = event->mimeData() ? ColourOfMimeData(*event->mimeData()) : std::nullopt;
    if (!colour) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit colourDropped(*colour);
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
