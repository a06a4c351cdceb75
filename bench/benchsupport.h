// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakeplatform.h"
#include "mainwindow/frmmain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <memory>

namespace huebix::bench {

// Runs what the event loop would run next, so every update() asked for so far is
// painted and flushed to the window's backing store before this returns.
void paintPending();

// Counts the paint events one widget receives, to prove a benchmark really repaints.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* watched)
    {
        watched->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The main window on the platform doubles, shown, exposed and fully painted once,
// with the clipboard timer stopped so only the measured work runs.
struct ShownMainWindow {
    testing::FakePlatform platform;
    std::unique_ptr<FrmMain> window;

    ShownMainWindow();
    ~ShownMainWindow();

    template <typename T>
    T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
};

} // namespace huebix::bench
