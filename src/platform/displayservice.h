// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The pointer in device pixels of the desktop, for a mouse event at globalPosition
    // (logical coordinates): the window system's own pointer position where it agrees
    // with the event, else the event's position in device pixels. nullopt beyond every screen.
    virtual std::optional<QPoint> pointerAt(QPointF globalPosition) = 0;
    // The device pixels around a device pixel of the desktop: a square of 2 * radius + 1
    // pixels a side whose centre is that pixel, read off the screen that holds it; pixels
    // beyond that screen are transparent. nullopt where no screen holds the centre or it
    // cannot be read.
    virtual std::optional<QImage> pixelsAround(QPoint devicePosition, int radius) = 0;
    // Moves the pointer from a device pixel by whole device pixels (onto the neighbouring
    // screen where one lies there, else held at the desktop's edge) and returns where it
    // went; nullopt when the pointer cannot be moved.
    virtual std::optional<QPoint> movePointer(QPoint from, QPoint devicePixels) = 0;
    // True where the program cannot read the screen itself (Wayland): picking then
    // goes through the desktop's own colour picker.
    virtual bool picksThroughDesktop() = 0;
    // Asks the desktop's colour picker for a colour. done runs once, later, from the event
    // loop; never after context is destroyed.
    virtual void pickThroughDesktop(QObject* context, std::function<void(const DesktopPick&)> done) = 0;
};

} // namespace huebix
