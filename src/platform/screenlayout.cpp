// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screenlayout.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace huebix {

ScreenLayout::ScreenLayout(QList<ScreenArea> screens)
    : m_screens(std::move(screens))
{
}

ScreenLayout ScreenLayout::current()
{
    QList<ScreenArea> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qreal ratio = screen->devicePixelRatio();
        const QRect logical = screen->geometry();
        const QSize device(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
        areas.append(ScreenArea{QRect(logical.topLeft(), device), ratio});
    }
    return ScreenLayout(std::move(areas));
}

std::optional<ScreenArea> ScreenLayout::screenAt(QPoint device) const
{
    for (const ScreenArea& screen : m_screens) {
        if (screen.devicePixels.contains(device))
            return screen;
    }
    return std::nullopt;
}

std::optional<QPoint> ScreenLayout::deviceAt(QPointF logical) const
{
    for (const ScreenArea& screen : m_screens) {
        const QPointF origin(screen.devicePixels.topLeft());
        const QPointF offset = (logical - origin) * screen.ratio;
        // A logical position is a device pixel divided by the ratio: absorb that division's rounding.
        constexpr qreal slack = 1e-4;
        const QPoint device = screen.devicePixels.topLeft()
                            + QPoint(static_cast<int>(std::floor(offset.x() + slack)),
                                     static_cast<int>(std::floor(offset.y() + slack)));
        if (screen.devicePixels.contains(device))
            return device;
    }
    return std::nullopt;
}

QRect ScreenLayout::logicalCover(QRect device, const ScreenArea& screen)
{
    const qreal ratio = screen.ratio;
    const QPoint local = device.topLeft() - screen.devicePixels.topLeft();
    const int left = static_cast<int>(std::floor(local.x() / ratio));
    const int top = static_cast<int>(std::floor(local.y() / ratio));
    const int right = static_cast<int>(std::ceil((local.x() + device.width()) / ratio));
    const int bottom = static_cast<int>(std::ceil((local.y() + device.height()) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

QPointF ScreenLayout::logicalOf(QPoint device, const ScreenArea& screen)
{
    const QPointF origin(screen.devicePixels.topLeft());
    return origin + (QPointF(device) - origin) / screen.ratio;
}

bool ScreenLayout::agrees(QPoint device, QPointF logical) const
{
    const std::optional<ScreenArea> screen = screenAt(device);
    if (!screen)
        return false;
    const QPointF expected = logicalOf(device, *screen);
    return std::abs(expected.x() - logical.x()) <= 1.0 && std::abs(expected.y() - logical.y()) <= 1.0;
}

std::optional<QPoint> ScreenLayout::moved(QPoint from, QPoint step) const
{
    const std::optional<ScreenArea> screen = screenAt(from);
    if (!screen)
        return std::nullopt;
    const QPoint target = from + step;
    if (screenAt(target))
        return target;
    const QRect& area = screen->devicePixels;
    return QPoint(qBound(area.left(), target.x(), area.right()), qBound(area.top(), target.y(), area.bottom()));
}

} // namespace huebix
