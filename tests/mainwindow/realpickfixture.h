// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pickwindow.h"
#include "x11testserver.h"

#include "platform/screenlayout.h"

#include <QCheckBox>
#include <QScreen>
#include <QTest>
#include <optional>

namespace huebix::testing {

// A main window that picks off the real X server, with colour picking turned on, and the
// steps of a pick by the user's mouse.
struct RealPickFixture : PickWindow {
    XServer& x;

    explicit RealPickFixture(XServer& server)
        : x(server)
    {
    }

    // Shows the window in the middle of screen, clear of the edges and corners that are picked.
    bool showOn(const QScreen* screen)
    {
        window->show();
        window->move(screen->geometry().center() - window->rect().center());
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        window->findChild<QCheckBox*>(QStringLiteral("chkColorPick"))->setChecked(true);
        return true;
    }

    // Presses the left button on the sample and moves the pointer to target.
    bool startPickAt(QPoint target)
    {
        const std::optional<QPoint> onSample =
            ScreenLayout::current().deviceAt(QPointF(sample()->mapToGlobal(sample()->rect().center())));
        if (!onSample)
            return false;
        x.movePointer(*onSample);
        x.leftButton(true);
        if (!QTest::qWaitFor([this] { return picking(); }))
            return false;
        x.movePointer(target);
        return true;
    }
    // Lets go of a pick a failed case left running.
    void releaseIfPicking()
    {
        if (picking())
            x.leftButton(false);
    }
};

} // namespace huebix::testing
