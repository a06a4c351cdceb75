#include "mainwindow/magnifier.h"

#include <QPainter>

namespace huebix {

namespace {
const QColor Beyond(0x80, 0x80, 0x80); // where no pixel was read
} // namespace

PickMagnifier::PickMagnifier(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picPickMagnifier"));
    setAccessibleName(QStringLiteral("Magnified pixels around the pointer"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Side * Zoom, Side * Zoom);
}

void PickMagnifier::setPixels(const QImage& pixels)
{
    m_pixels = pixels;
    update();
}

void PickMagnifier::clear()
{
    m_pixels = QImage();
    update();
}

void PickMagnifier::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Beyond);
    if (!m_pixels.isNull()) {
        // Each pixel becomes a sharp Zoom x Zoom square: no smoothing.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(0, 0, Side * Zoom, Side * Zoom), m_pixels);
    }
    // A black and a white ring, so the centre stands out on any colour.
    const QRect centre(Radius * Zoom, Radius * Zoom, Zoom, Zoom);
    painter.setPen(Qt::black);
    painter.drawRect(centre.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(centre.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace huebix
