// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <array>

namespace huebix {

// The pixels around the pointer during a screen pick, each drawn as a sharp square of the
// zoom's size, with the centre pixel (the one the pick takes) outlined. The view keeps its
// size; a larger zoom shows fewer pixels. The zoom stays as set from one pick to the next.
class PickMagnifier : public QWidget {
public:
    // The zooms to choose from, smallest first.
    static constexpr std::array<int, 4> Zooms{4, 8, 16, 32};
    // The zoom at start, and the device pixels on each side of the centre it shows.
    static constexpr int Zoom = 8;
    static constexpr int Radius = 3;
    static constexpr int Side = 2 * Radius + 1;
    // The view's width and height in pixels of the window.
    static constexpr int Extent = Side * Zoom;

    // An empty view of Extent x Extent pixels at the starting zoom.
    explicit PickMagnifier(QWidget* parent = nullptr);

    // Window pixels per device pixel, one of Zooms.
    int zoom() const { return m_zoom; }
    // Moves the zoom by steps among Zooms (positive: larger), held at the first and last;
    // true when it changed.
    bool stepZoom(int steps);
    // Device pixels on each side of the centre needed to fill the view at the current zoom.
    int radius() const;

    // Shows a square image of device pixels centred on the picked one; transparent pixels
    // lie beyond the screen.
    void setPixels(const QImage& pixels);
    // Shows nothing until the next setPixels.
    void clear();
    // The pixels shown, or a null image after clear.
    const QImage& pixels() const { return m_pixels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_pixels;
    int m_zoom = Zoom;
};

} // namespace huebix
