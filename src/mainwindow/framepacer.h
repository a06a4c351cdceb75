// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace huebix {

// Paints a window at most once per display frame. Qt paints a window after every input
// event that changed it; a pointer moving faster than the screen refreshes (a mouse sends
// 125 or more moves a second, a screen shows 60 frames) would paint frames nobody sees.
// The pacer holds the window's repaint back until a frame has passed since the last one,
// then paints everything changed meanwhile in one pass, so the last change is always
// painted, at most one frame late. Changes of state (texts, values) are never delayed:
// only their painting is.
class FramePacer : public QObject {
    Q_OBJECT
public:
    // Paces the top-level window's repaints; the pacer is a child of the window.
    explicit FramePacer(QWidget* window);

    // The shortest time between two paints, in nanoseconds.
    qint64 frameInterval() const { return m_frameInterval; }
    void setFrameInterval(qint64 nanoseconds);
    // True while a repaint is being held back for the next frame.
    bool isHolding() const { return m_held.isActive(); }
    // Paints what is held back now (for code that must see the window painted).
    void paintNow();

    // The time of one display frame of the window's screen in nanoseconds (60 Hz when unknown).
    static qint64 frameIntervalOf(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QTimer m_held;
    QElapsedTimer m_sincePaint;
    qint64 m_frameInterval = 1000000000 / 60;
    bool m_delivering = false;
};

} // namespace huebix
