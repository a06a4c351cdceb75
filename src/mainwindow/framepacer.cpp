// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/framepacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>

namespace huebix {

FramePacer::FramePacer(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("framePacer"));
    m_held.setSingleShot(true);
    m_held.setTimerType(Qt::PreciseTimer);
    connect(&m_held, &QTimer::timeout, this, &FramePacer::paintNow);
    window->installEventFilter(this);
}

void FramePacer::setFrameInterval(qint64 nanoseconds)
{
    m_frameInterval = qMax<qint64>(1, nanoseconds);
}

qint64 FramePacer::frameIntervalOf(const QWidget* window)
{
    const QScreen* screen = window->screen();
    const qreal rate = screen ? screen->refreshRate() : 0.0;
    return static_cast<qint64>(1e9 / (rate >= 1.0 ? rate : 60.0));
}

void FramePacer::paintNow()
{
    m_held.stop();
    const QScopedValueRollback<bool> delivering(m_delivering, true);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_window, &request);
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::UpdateRequest:
        // Qt asks for one repaint at a time and asks again only once it has painted, so
        // a request held back here stands for every change until it is painted.
        if (m_delivering) {
            m_sincePaint.start();
            return false;
        }
        if (m_held.isActive())
            return true;
        if (!m_sincePaint.isValid() || m_sincePaint.nsecsElapsed() >= m_frameInterval) {
            m_sincePaint.start();
            return false;
        }
        // The timer counts whole milliseconds: rounded down, a held change is painted
        // within the frame rather than just after it.
        m_held.start(static_cast<int>((m_frameInterval - m_sincePaint.nsecsElapsed()) / 1000000));
        return true;
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
        setFrameInterval(frameIntervalOf(m_window));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace huebix
