// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakeplatform.h"
#include "x11testserver.h"

#include "mainwindow/coloursample.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/magnifier.h"
#include "platform/qtservices.h"
#include "platform/screenlayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

namespace huebix::testing {

// A main window that picks off the real X server (the Qt display service, everything else
// the doubles), with colour picking turned on, and the steps of a pick by the user's mouse.
struct RealPickFixture {
    XServer& x;
    FakePlatform fakes;
    QtDisplayService display;
    std::unique_ptr<FrmMain> window;

    explicit RealPickFixture(XServer& server)
        : x(server)
    {
        window = std::make_unique<FrmMain>(PlatformServices{fakes.messages, fakes.clipboard, fakes.events, display,
                                                            fakes.files, fakes.shell, fakes.windows, fakes.help});
        window->findChild<QTimer*>(QStringLiteral("tmrClip"))->stop();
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

    ColourSample* sample() const
    {
        for (ColourSample* s : window->findChildren<ColourSample*>(QStringLiteral("picSample")))
            if (s->property("index").toInt() == 0)
                return s;
        return nullptr;
    }
    QColor picked() const
    {
        const Rgb c = window->testSeam().pickColour();
        return QColor(c.red, c.green, c.blue);
    }
    QColor applied() const
    {
        const Rgb c = window->scrollBarColour();
        return QColor(c.red, c.green, c.blue);
    }
    bool picking() const { return window->findChild<QLabel*>(QStringLiteral("picPick"))->isVisible(); }
    const QImage& magnified() const
    {
        return window->findChild<PickMagnifier*>(QStringLiteral("picPickMagnifier"))->pixels();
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
