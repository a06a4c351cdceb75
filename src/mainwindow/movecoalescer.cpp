// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/movecoalescer.h"

#include <QtGlobal>

namespace huebix {

MoveCoalescer::MoveCoalescer(Reader read)
    : m_read(std::move(read))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { flush(); });
}

void MoveCoalescer::setFrameInterval(qint64 nanoseconds)
{
    m_frameInterval = qMax<qint64>(1, nanoseconds);
}

void MoveCoalescer::post(QPointF position)
{
    m_pending = position;
    if (m_timer.isActive())
        return;
    const qint64 since = m_sinceRead.isValid() ? m_sinceRead.nsecsElapsed() : m_frameInterval;
    const qint64 wait = qBound(qint64(0), m_frameInterval - since, m_frameInterval);
    // The timer counts whole milliseconds: rounded down, the waiting move is read within
    // the frame rather than just after it.
    m_timer.start(static_cast<int>(wait / 1000000));
}

void MoveCoalescer::flush()
{
    m_timer.stop();
    if (!m_pending)
        return;
    const QPointF position = *m_pending;
    m_pending.reset();
    m_sinceRead.start();
    m_read(position);
}

void MoveCoalescer::discard()
{
    m_timer.stop();
    m_pending.reset();
}

} // namespace huebix
