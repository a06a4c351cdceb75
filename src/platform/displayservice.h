#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <optional>

namespace huebix {

// The screen: its colour depth, and pixels under the pointer for screen picking.
class DisplayService {
public:
    virtual ~DisplayService() = default;
    // Bits per pixel of the primary display; nullopt when it cannot be learnt.
    virtual std::optional<int> bitsPerPixel() = 0;
    // The colour of the screen pixel at a global position (logical coordinates,
    // fractions select the device pixel); nullopt where no screen is.
    virtual std::optional<QColor> pixelAt(QPointF globalPosition) = 0;
};

} // namespace huebix
