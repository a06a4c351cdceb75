// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace huebix {

// Letting pending events run, and locking one window against repaints.
class EventLoopService {
public:
    virtual ~EventLoopService() = default;
    // Runs the events that are waiting (timer ticks included), then returns.
    virtual void yield() = 0;
    // Suspends repainting of one window; only one window is locked at a time.
    virtual void lockRedraw(QWidget* window) = 0;
    // Resumes repainting of the locked window, if any.
    virtual void unlockRedraw() = 0;
};

} // namespace huebix
