// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/magnifier.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace huebix {

namespace {
const QColor Beyond(0x80, 0x80, 0x80); // where no pixel was read
} // namespace

PickMagnifier::PickMagnifier(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picPickMagnifier"));
    setAccessibleName(QStringLiteral("Magnified pixels around the pointer"));
    setAccessibleDescription(QStringLiteral("Zoom %1x").arg(m_zoom));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Extent, Extent);
}

bool PickMagnifier::stepZoom(int steps)
{
    const auto at = std::find(Zooms.begin(), Zooms.end(), m_zoom);
    const int index = std::clamp(static_cast<int>(at - Zooms.begin()) + steps, 0, static_cast<int>(Zooms.size()) - 1);
    if (Zooms[static_cast<size_t>(index)] == m_zoom)
        return false;
    m_zoom = Zooms[static_cast<size_t>(index)];
    setAccessibleDescription(QStringLiteral("Zoom %1x").arg(m_zoom));
    update();
    return true;
}

int PickMagnifier::radius() const
{
    // Enough pixels that the squares cut by the view's edges are there too.
    return static_cast<int>(std::ceil((static_cast<double>(Extent) / m_zoom - 1.0) / 2.0));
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
    // The picked pixel's square sits in the middle of the view.
    const int centreCorner = (Extent - m_zoom) / 2;
    if (!m_pixels.isNull()) {
        const int imageRadius = m_pixels.width() / 2;
        const int offset = centreCorner - imageRadius * m_zoom;
        // Each pixel becomes a sharp square: no smoothing.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(offset, offset, m_pixels.width() * m_zoom, m_pixels.height() * m_zoom), m_pixels);
    }
    // A black and a white ring, so the centre stands out on any colour.
    const QRect centre(centreCorner, centreCorner, m_zoom, m_zoom);
    painter.setPen(Qt::black);
    painter.drawRect(centre.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(centre.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace huebix
