#pragma once

#include <QImage>
#include <QWidget>

namespace huebix {

// The pixels around the pointer during a screen pick, each drawn Zoom times larger, with
// the centre pixel (the one the pick takes) outlined.
class PickMagnifier : public QWidget {
public:
    // Device pixels on each side of the centre.
    static constexpr int Radius = 3;
    static constexpr int Side = 2 * Radius + 1;
    static constexpr int Zoom = 8;

    explicit PickMagnifier(QWidget* parent = nullptr);

    // Shows a Side x Side image of device pixels; transparent pixels lie beyond the screen.
    void setPixels(const QImage& pixels);
    // Shows nothing until the next setPixels.
    void clear();
    const QImage& pixels() const { return m_pixels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_pixels;
};

} // namespace huebix
