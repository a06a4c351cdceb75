// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"
#include "mainwindow/movecoalescer.h"
#include "platform/displayservice.h"

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <memory>

class QKeyEvent;
class QMouseEvent;

namespace huebix {

class PickLoupe;

// How a pick by click ended.
struct PickResult {
    enum class Outcome {
        Picked,      // colour holds the pixel taken
        Cancelled,   // Escape or a right click, or the desktop's picker was closed
        Failed,      // the pointer and keyboard could not be taken, or the desktop's picker failed
        Unavailable, // on a desktop that picks for the program, no picker answered
    };
    Outcome outcome = Outcome::Cancelled;
    Rgb colour{0, 0, 0};
    bool throughDesktop = false; // the desktop's own picker did the picking
};

// One pick of a screen pixel by click, with no window of its own besides the loupe: the
// pointer becomes the pick's cross over the whole desktop, the loupe follows it, and the
// pointer and keyboard belong to the pick until it ends. A left click, Return or Space take
// the device pixel under the pointer; the arrow keys move the pointer by one device pixel
// (Shift: ten); the wheel and + / - zoom the loupe; Escape or a right click give up. The
// grabs end the moment the pick does. Where the program cannot read the screen (Wayland) the
// desktop's own picker does the picking instead.
class PickSession : public QObject {
    Q_OBJECT
public:
    explicit PickSession(DisplayService& display, QObject* parent = nullptr);
    ~PickSession() override;

    // The code the loupe shows for a colour (HTML Hex until set).
    void setCodeText(std::function<QString(const Rgb&)> codeText);
    // Starts a pick; false while one runs already.
    bool start();
    bool isRunning() const { return m_running; }
    // The loupe, for those who look at what it shows.
    const PickLoupe* loupe() const { return m_loupe.get(); }

signals:
    // Once for each start, when the pick ends; the grabs are released by then.
    void finished(const PickResult& result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tryToGrab();
    void mousePressed(QMouseEvent* event);
    void keyPressed(QKeyEvent* event);
    void readPixelsAt(QPoint device);
    void nudge(QPoint step);
    void zoomBy(int steps);
    // Takes the pixel under the pointer at device (read afresh) and ends the pick with it.
    void take(QPoint device);
    void finish(PickResult result);
    void releaseGrabs();

    DisplayService& m_display;
    std::unique_ptr<PickLoupe> m_loupe;
    std::function<QString(const Rgb&)> m_codeText;
    MoveCoalescer m_moves;
    QTimer m_grabRetry;
    int m_grabAttempts = 0;
    bool m_running = false;
    bool m_grabbed = false;
    bool m_hasPosition = false;
    QPoint m_position; // device pixel under the pointer
    int m_wheelAngle = 0;
};

} // namespace huebix
