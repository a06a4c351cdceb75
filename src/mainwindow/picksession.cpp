// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/picksession.h"

#include "colour/codeformats.h"
#include "mainwindow/framepacer.h"
#include "mainwindow/pickloupe.h"
#include "mainwindow/unexpectederror.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

namespace huebix {

namespace {

// How long the pick keeps asking for the pointer and keyboard: another program (a menu, a
// desktop's own shortcut) may hold them for a moment, and a new window is mapped only
// after a round trip to the X server.
constexpr int GrabRetryMs = 20;
constexpr int GrabAttempts = 500;

} // namespace

PickSession::PickSession(DisplayService& display, QObject* parent)
    : QObject(parent)
    , m_display(display)
    , m_codeText([](const Rgb& colour) { return formatCodeText(HtmlHex, colour, QString()); })
    , m_moves([this](QPointF position) { readPixelsAt(position.toPoint()); })
{
    m_grabRetry.setInterval(GrabRetryMs);
    connect(&m_grabRetry, &QTimer::timeout, this, guarded([this] { tryToGrab(); }));
}

PickSession::~PickSession()
{
    if (m_running)
        releaseGrabs();
}

void PickSession::setCodeText(std::function<QString(const Rgb&)> codeText)
{
    m_codeText = std::move(codeText);
}

bool PickSession::start()
{
    if (m_running)
        return false;
    m_running = true;
    if (m_display.picksThroughDesktop()) {
        m_display.pickThroughDesktop(this, [this](const DesktopPick& answer) {
            runGuarded([&] {
                PickResult result;
                result.throughDesktop = true;
                switch (answer.outcome) {
                case DesktopPick::Outcome::Picked:
                    result.outcome = PickResult::Outcome::Picked;
                    result.colour = Rgb{answer.colour.red(), answer.colour.green(), answer.colour.blue()};
                    break;
                case DesktopPick::Outcome::Cancelled: result.outcome = PickResult::Outcome::Cancelled; break;
                case DesktopPick::Outcome::Failed: result.outcome = PickResult::Outcome::Failed; break;
                case DesktopPick::Outcome::Unavailable: result.outcome = PickResult::Outcome::Unavailable; break;
                }
                m_running = false;
                emit finished(result);
            });
        });
        return true;
    }

    if (!m_loupe)
        m_loupe = std::make_unique<PickLoupe>();
    m_wheelAngle = 0;
    const std::optional<QPoint> position = m_display.pointerAt(QPointF(QCursor::pos()));
    m_hasPosition = position.has_value();
    m_position = position.value_or(QPoint());
    // The loupe is the window that holds the grabs: it is shown, with the pixels under the
    // pointer, before the pointer is taken.
    if (m_hasPosition)
        readPixelsAt(m_position);
    if (!m_loupe->isVisible()) {
        m_loupe->move(QCursor::pos() + QPoint(PickLoupe::Gap, PickLoupe::Gap));
        m_loupe->show();
    }
    m_moves.setFrameInterval(FramePacer::frameIntervalOf(m_loupe.get()));
    qApp->installEventFilter(this);
    m_grabAttempts = 0;
    tryToGrab();
    return true;
}

void PickSession::tryToGrab()
{
    if (!m_running || m_grabbed)
        return;
    QWindow* window = m_loupe->windowHandle();
    const bool taken = window && window->isExposed() && window->setKeyboardGrabEnabled(true)
                       && window->setMouseGrabEnabled(true);
    if (taken) {
        m_grabRetry.stop();
        m_grabbed = true;
        // Qt hands every mouse and key event of the program to the loupe from now on.
        m_loupe->grabMouse();
        m_loupe->grabKeyboard();
        return;
    }
    if (window) {
        window->setKeyboardGrabEnabled(false);
        window->setMouseGrabEnabled(false);
    }
    if (++m_grabAttempts >= GrabAttempts) {
        finish(PickResult{PickResult::Outcome::Failed, {}});
        return;
    }
    m_grabRetry.start();
}

bool PickSession::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_running || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == m_loupe.get()) {
            // A move whose position lies beyond every screen keeps the last one.
            if (const std::optional<QPoint> p = m_display.pointerAt(static_cast<QMouseEvent*>(event)->globalPosition())) {
                m_position = *p;
                m_hasPosition = true;
                m_moves.post(QPointF(m_position));
            }
        }
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == m_loupe.get())
            runGuarded([&] { mousePressed(static_cast<QMouseEvent*>(event)); });
        return true;
    case QEvent::MouseButtonRelease:
        return watched == m_loupe.get();
    case QEvent::KeyPress:
        if (watched == m_loupe.get())
            runGuarded([&] { keyPressed(static_cast<QKeyEvent*>(event)); });
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // No shortcut of a window runs in the middle of a pick.
        return true;
    case QEvent::Wheel: {
        // The wheel may reach whatever lies under the pointer, the grab notwithstanding.
        auto* wheel = static_cast<QWheelEvent*>(event);
        m_wheelAngle += wheel->angleDelta().y();
        const int notches = m_wheelAngle / QWheelEvent::DefaultDeltasPerStep;
        m_wheelAngle -= notches * QWheelEvent::DefaultDeltasPerStep;
        if (notches != 0)
            runGuarded([&] { zoomBy(notches); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void PickSession::mousePressed(QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        if (const std::optional<QPoint> p = m_display.pointerAt(event->globalPosition()))
            take(*p);
        break;
    case Qt::RightButton: finish(PickResult{PickResult::Outcome::Cancelled, {}}); break;
    default: break;
    }
}

void PickSession::keyPressed(QKeyEvent* event)
{
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Escape: finish(PickResult{PickResult::Outcome::Cancelled, {}}); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_hasPosition)
            take(m_position);
        break;
    case Qt::Key_Left: nudge(QPoint(-step, 0)); break;
    case Qt::Key_Right: nudge(QPoint(step, 0)); break;
    case Qt::Key_Up: nudge(QPoint(0, -step)); break;
    case Qt::Key_Down: nudge(QPoint(0, step)); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomBy(1); break;
    case Qt::Key_Minus: zoomBy(-1); break;
    default: break;
    }
}

void PickSession::nudge(QPoint step)
{
    if (!m_hasPosition)
        return;
    const std::optional<QPoint> moved = m_display.movePointer(m_position, step);
    if (!moved)
        return;
    // The new position is read now: a screen reader hears the new code at once.
    m_position = *moved;
    m_moves.discard();
    readPixelsAt(m_position);
}

void PickSession::zoomBy(int steps)
{
    if (m_loupe->stepZoom(steps) && m_hasPosition)
        readPixelsAt(m_position);
}

void PickSession::readPixelsAt(QPoint device)
{
    try {
        const int radius = m_loupe->radius();
        const std::optional<QImage> pixels = m_display.pixelsAround(device, radius);
        if (!pixels || pixels->width() != 2 * radius + 1 || pixels->height() != 2 * radius + 1)
            return; // no screen under the pointer: the loupe keeps what it showed
        const QColor c = pixels->pixelColor(radius, radius);
        m_loupe->showAt(*pixels, device, m_codeText(Rgb{c.red(), c.green(), c.blue()}));
    } catch (...) {
        // A failed read is skipped: the next move reads again.
    }
}

void PickSession::take(QPoint device)
{
    m_moves.discard();
    const std::optional<QImage> pixel = m_display.pixelsAround(device, 0);
    if (!pixel || pixel->width() != 1 || pixel->height() != 1)
        return; // beyond every screen: the pick goes on
    const QColor c = pixel->pixelColor(0, 0);
    finish(PickResult{PickResult::Outcome::Picked, Rgb{c.red(), c.green(), c.blue()}});
}

void PickSession::finish(PickResult result)
{
    if (!m_running)
        return;
    releaseGrabs();
    m_running = false;
    emit finished(result);
}

void PickSession::releaseGrabs()
{
    m_grabRetry.stop();
    m_moves.discard();
    qApp->removeEventFilter(this);
    if (m_loupe) {
        if (m_grabbed) {
            m_loupe->releaseKeyboard();
            m_loupe->releaseMouse();
        }
        if (QWindow* window = m_loupe->windowHandle()) {
            window->setKeyboardGrabEnabled(false);
            window->setMouseGrabEnabled(false);
        }
        m_loupe->clear();
    }
    m_grabbed = false;
}

} // namespace huebix
