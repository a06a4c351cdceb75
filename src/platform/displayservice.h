#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <functional>
#include <optional>

class QObject;

namespace huebix {

// What the desktop's own colour picker answered.
struct DesktopPick {
    enum class Outcome {
        Picked,      // colour holds the pixel the user chose
        Cancelled,   // the user closed the picker
        Failed,      // the picker answered with an error
        Unavailable, // no picker answered at all
    };
    Outcome outcome = Outcome::Unavailable;
    QColor colour;
};

// The screen: its colour depth, and pixels under the pointer for screen picking.
class DisplayService {
public:
    virtual ~DisplayService() = default;
    // Bits per pixel of the primary display; nullopt when it cannot be learnt.
    virtual std::optional<int> bitsPerPixel() = 0;
    // The device pixels of the screen around a global position (logical coordinates whose
    // fractions select the device pixel): a square of 2 * radius + 1 device pixels a side
    // whose centre pixel is the one under the position; pixels beyond the screen are
    // transparent. nullopt where no screen is under the position or it cannot be read.
    virtual std::optional<QImage> pixelsAround(QPointF globalPosition, int radius) = 0;
    // Moves the pointer from a global position by whole device pixels and returns the new
    // position as a mouse event reports it; nullopt when the pointer cannot be moved.
    virtual std::optional<QPointF> movePointer(QPointF from, QPoint devicePixels) = 0;
    // True where the program cannot read the screen itself (Wayland): picking then
    // goes through the desktop's own colour picker.
    virtual bool picksThroughDesktop() = 0;
    // Asks the desktop's colour picker for a colour. done runs once, later, from the event
    // loop; never after context is destroyed.
    virtual void pickThroughDesktop(QObject* context, std::function<void(const DesktopPick&)> done) = 0;
};

} // namespace huebix
