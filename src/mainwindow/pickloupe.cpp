// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/pickloupe.h"

#include "mainwindow/framepacer.h"
#include "platform/screenlayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <cstdlib>

namespace huebix {

namespace {

constexpr int TextMargin = 4;
constexpr int Frame = 1; // the line around the loupe, outside the squares

} // namespace

PickLoupe::PickLoupe()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
                           | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("pickLoupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Over the rest of the desktop the pointer keeps the pick's cross.
    setCursor(Qt::CrossCursor);
    setWindowTitle(QStringLiteral("Huebix Loupe"));
    setAccessibleName(QStringLiteral("Colour under the pointer"));
    m_pacer = new FramePacer(this);
}

bool PickLoupe::stepZoom(int steps)
{
    const int step = qBound(0, m_step + steps, int(ZoomSteps.size()) - 1);
    if (step == m_step)
        return false;
    m_step = step;
    return true;
}

void PickLoupe::setZoom(int zoom)
{
    int best = 0;
    for (int i = 1; i < int(ZoomSteps.size()); ++i) {
        if (std::abs(ZoomSteps[size_t(i)].zoom - zoom) < std::abs(ZoomSteps[size_t(best)].zoom - zoom))
            best = i;
    }
    m_step = best;
}

int PickLoupe::textHeight() const
{
    return 2 * fontMetrics().height() + 2 * TextMargin;
}

QSize PickLoupe::sizeFor(qreal ratio) const
{
    const ZoomStep& step = ZoomSteps[size_t(m_step)];
    const int across = qCeil(step.side * step.zoom / ratio);
    const QFontMetrics metrics = fontMetrics();
    // Wide enough for the longer code texts (".NET HTML") without cutting them.
    const int textWidth = metrics.horizontalAdvance(m_code) + 2 * TextMargin;
    return QSize(qMax(across + 2 * Frame, textWidth), across + 2 * Frame + textHeight());
}

QRect PickLoupe::placeBeside(QPointF pointer, QSize size, QRect monitor)
{
    const int x = qFloor(pointer.x());
    const int y = qFloor(pointer.y());
    // Below and right of the pointer; where that leaves the monitor, the other side.
    int left = x + Gap;
    if (left + size.width() > monitor.right() + 1)
        left = x - Gap - size.width();
    int top = y + Gap;
    if (top + size.height() > monitor.bottom() + 1)
        top = y - Gap - size.height();
    // A monitor too small for either side still shows the loupe whole.
    left = qBound(monitor.left(), left, qMax(monitor.left(), monitor.right() + 1 - size.width()));
    top = qBound(monitor.top(), top, qMax(monitor.top(), monitor.bottom() + 1 - size.height()));
    return QRect(QPoint(left, top), size);
}

void PickLoupe::showPixels(const QImage& pixels, QPoint device, const QString& code, QPointF pointer, QRect monitor,
                           qreal ratio)
{
    m_pixels = pixels;
    m_device = device;
    m_ratio = ratio;
    m_code = code;
    // What a screen reader says for the loupe: the code, then where the pixel lies.
    setAccessibleName(QStringLiteral("%1 at %2, %3").arg(code).arg(device.x()).arg(device.y()));
    const QRect place = placeBeside(pointer, sizeFor(ratio), monitor);
    if (geometry() != place)
        setGeometry(place);
    if (!isVisible())
        show();
    update();
}

void PickLoupe::showAt(const QImage& pixels, QPoint device, const QString& code)
{
    const std::optional<ScreenArea> screen = ScreenLayout::current().screenAt(device);
    if (!screen)
        return;
    const QRect& area = screen->devicePixels;
    const QRect monitor(area.topLeft(), QSize(qRound(area.width() / screen->ratio), qRound(area.height() / screen->ratio)));
    showPixels(pixels, device, code, ScreenLayout::logicalOf(device, *screen), monitor, screen->ratio);
}

void PickLoupe::clear()
{
    hide();
    m_pixels = QImage();
    m_code.clear();
    m_device = QPoint();
}

QPointF PickLoupe::viewOrigin() const
{
    // Centred across, on whole device pixels so that no square is cut or smeared.
    const qreal ratio = devicePixelRatioF();
    const ZoomStep& step = ZoomSteps[size_t(m_step)];
    const qreal left = (width() - step.side * step.zoom / ratio) / 2;
    return QPointF(qRound(left * ratio) / ratio, qCeil(Frame * ratio) / ratio);
}

void PickLoupe::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    // The pixels are drawn in the loupe's own device pixels, so that each screen pixel is a
    // square of exactly zoom x zoom of them at any scale.
    const qreal ratio = devicePixelRatioF();
    const ZoomStep& step = ZoomSteps[size_t(m_step)];
    const int extent = step.side * step.zoom;
    QImage view(extent, extent, QImage::Format_ARGB32_Premultiplied);
    view.fill(QColor(0x80, 0x80, 0x80));
    if (!m_pixels.isNull()) {
        QPainter zoomed(&view);
        zoomed.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const int offset = (step.side / 2 - m_pixels.width() / 2) * step.zoom;
        zoomed.drawImage(QRect(offset, offset, m_pixels.width() * step.zoom, m_pixels.height() * step.zoom), m_pixels);
        // A black and a white ring around the centre pixel stand out on any colour.
        const int corner = (step.side / 2) * step.zoom;
        const QRect centre(corner, corner, step.zoom, step.zoom);
        zoomed.setPen(Qt::black);
        zoomed.drawRect(centre.adjusted(-1, -1, 0, 0));
        zoomed.setPen(Qt::white);
        zoomed.drawRect(centre.adjusted(0, 0, -1, -1));
    }
    view.setDevicePixelRatio(ratio);
    painter.drawImage(viewOrigin(), view);

    const int below = qCeil(extent / ratio) + 2 * Frame;
    const QRect text(0, below + TextMargin, width(), height() - below - TextMargin);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                     m_code + QLatin1Char('\n') + QStringLiteral("%1, %2").arg(m_device.x()).arg(m_device.y()));
    // The frame in whole logical pixels at the very edge, clear of the squares at any scale.
    const QColor frame = palette().color(QPalette::Mid);
    painter.fillRect(QRect(0, 0, width(), Frame), frame);
    painter.fillRect(QRect(0, height() - Frame, width(), Frame), frame);
    painter.fillRect(QRect(0, 0, Frame, height()), frame);
    painter.fillRect(QRect(width() - Frame, 0, Frame, height()), frame);
}

} // namespace huebix
