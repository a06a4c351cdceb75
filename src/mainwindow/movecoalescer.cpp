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

void MoveCoalescer::setFrameInterval(int milliseconds)
{
    m_frameInterval = qMax(1, milliseconds);
}

void MoveCoalescer::post(QPointF position)
{
    m_pending = position;
    if (m_timer.isActive())
        return;
    const qint64 since = m_sinceRead.isValid() ? m_sinceRead.elapsed() : m_frameInterval;
    const qint64 wait = qBound(qint64(0), qint64(m_frameInterval) - since, qint64(m_frameInterval));
    m_timer.start(static_cast<int>(wait));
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
