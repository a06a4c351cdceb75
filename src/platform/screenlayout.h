// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <optional>

namespace huebix {

// One monitor of the desktop. Its top-left corner is the same point in logical and in
// device coordinates; from there logical lengths are device lengths divided by ratio.
struct ScreenArea {
    QRect devicePixels; // where the monitor's device pixels lie on the desktop
    qreal ratio = 1.0;  // device pixels per logical pixel
};

// The monitors side by side, and the conversions between the logical positions of mouse
// events and the device pixels the window system works in. Each monitor has its own origin
// and ratio, so the conversion always goes through the monitor that holds the position.
class ScreenLayout {
public:
    explicit ScreenLayout(QList<ScreenArea> screens = {});
    // The monitors Qt knows, in device pixels.
    static ScreenLayout current();

    const QList<ScreenArea>& screens() const { return m_screens; }
    // The monitor whose device pixels hold point; nullopt between or beyond all of them.
    std::optional<ScreenArea> screenAt(QPoint device) const;
    // The device pixel under a logical global position (a fraction selects among the
    // device pixels of one logical pixel); nullopt beyond every monitor.
    std::optional<QPoint> deviceAt(QPointF logical) const;
    // The whole logical pixels, counted from the monitor's top-left corner, that together
    // cover the given device pixels of it (Qt's screen grab takes logical pixels).
    static QRect logicalCover(QRect device, const ScreenArea& screen);
    // The logical global position of a device pixel's top-left corner.
    static QPointF logicalOf(QPoint device, const ScreenArea& screen);
    // True when a mouse event reported at logical could have been the pointer at device:
    // toolkits round logical positions, so they may lie up to one logical pixel off.
    bool agrees(QPoint device, QPointF logical) const;
    // The pointer moved from a device pixel by a step: onto whichever monitor holds the
    // target, or, past the outer edge of the desktop, held at the edge of the monitor it
    // left. nullopt when from lies on no monitor.
    std::optional<QPoint> moved(QPoint from, QPoint step) const;

private:
    QList<ScreenArea> m_screens;
};

} // namespace huebix
