// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>

namespace huebix {

class FramePacer;

// The loupe beside the pointer during every screen pick: the device pixels around the one
// the pick takes, each a sharp square of zoom x zoom device pixels of the loupe, the centre
// outlined, and under them the centre's code and its device position. It sits next to the
// pointer, never over the pixel being picked, turns to the other side at a monitor's edges
// and stays whole on the pointer's monitor. A larger zoom makes the loupe larger rather than
// showing fewer pixels. Screen readers hear the centre's code through its name.
class PickLoupe : public QWidget {
public:
    struct ZoomStep {
        int zoom; // loupe device pixels per screen device pixel
        int side; // screen device pixels across
    };
    // The zooms to choose from, smallest first, with the pixels each shows across.
    static constexpr std::array<ZoomStep, 4> ZoomSteps{{{4, 35}, {8, 19}, {16, 11}, {32, 9}}};
    static constexpr int StartZoomStep = 1;
    // Logical pixels between the pointer and the loupe's nearest corner.
    static constexpr int Gap = 20;

    PickLoupe();

    int zoom() const { return ZoomSteps[size_t(m_step)].zoom; }
    // Device pixels each side of the centre that the loupe shows at its zoom.
    int radius() const { return ZoomSteps[size_t(m_step)].side / 2; }
    // Moves among the zoom steps (positive: larger), held at the first and last; true on a change.
    bool stepZoom(int steps);
    // Sets the zoom to the step whose zoom is nearest to zoom.
    void setZoom(int zoom);

    // Shows pixels (a square of 2 * radius() + 1 device pixels, transparent beyond the screen)
    // centred on the device pixel device, described by code, and moves beside pointer (the
    // logical global position of that pixel) on monitor (logical geometry, device ratio).
    void showPixels(const QImage& pixels, QPoint device, const QString& code, QPointF pointer, QRect monitor,
                    qreal ratio);
    // The same beside the device pixel's logical position on the monitor that holds it.
    void showAt(const QImage& pixels, QPoint device, const QString& code);
    // Hides the loupe and forgets what it showed.
    void clear();

    const QImage& pixels() const { return m_pixels; }
    QString code() const { return m_code; }
    QPoint device() const { return m_device; }

    // Where a loupe of size goes beside pointer: below right of it, above or to the left where
    // the monitor ends, and always whole on the monitor (when it fits there at all).
    static QRect placeBeside(QPointF pointer, QSize size, QRect monitor);
    // The loupe's logical size at ratio for the zoom step, with room for the two text lines.
    QSize sizeFor(qreal ratio) const;
    // Where the squares of the pixels begin, in logical pixels of the loupe, inside its frame.
    QPointF viewOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textHeight() const;

    FramePacer* m_pacer = nullptr;
    QImage m_pixels;
    QString m_code;
    QPoint m_device;
    qreal m_ratio = 1.0;
    int m_step = StartZoomStep;
};

} // namespace huebix
