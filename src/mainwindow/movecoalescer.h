// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <optional>

namespace huebix {

// Merges pointer moves so that the screen is read at most once per display frame: only
// the latest position is kept, and it is read once a frame has passed since the last read,
// or at once on flush().
class MoveCoalescer {
public:
    // What reads a position.
    using Reader = std::function<void(QPointF)>;

    // Reads through read, at most once per frame interval (17 ms until set).
    explicit MoveCoalescer(Reader read);

    // The shortest time between two reads, in nanoseconds (a display frame).
    void setFrameInterval(qint64 nanoseconds);
    // Remembers position as the latest; it is read when the frame's time has come.
    void post(QPointF position);
    // Reads the remembered position now, if one is waiting.
    void flush();
    // Forgets the remembered position without reading it.
    void discard();

private:
    Reader m_read;
    QTimer m_timer;
    QElapsedTimer m_sinceRead;
    std::optional<QPointF> m_pending;
    qint64 m_frameInterval = 1000000000 / 60;
};

} // namespace huebix
