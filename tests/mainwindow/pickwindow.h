// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakeplatform.h"

#include "mainwindow/coloursample.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/magnifier.h"
#include "platform/qtservices.h"

#include <QColor>
#include <QLabel>
#include <QTimer>
#include <memory>

namespace huebix::testing {

// A main window that picks off the real screen (the Qt display service, everything else the
// doubles), and what a pick shows on it.
struct PickWindow {
    FakePlatform fakes;
    QtDisplayService display;
    std::unique_ptr<FrmMain> window;

    PickWindow()
    {
        window = std::make_unique<FrmMain>(PlatformServices{fakes.messages, fakes.clipboard, fakes.events, display,
                                                            fakes.files, fakes.shell, fakes.windows, fakes.help});
        window->findChild<QTimer*>(QStringLiteral("tmrClip"))->stop();
    }

    // The first colour sample, where a pick starts.
    ColourSample* sample() const
    {
        for (ColourSample* s : window->findChildren<ColourSample*>(QStringLiteral("picSample")))
            if (s->property("index").toInt() == 0)
                return s;
        return nullptr;
    }
    // The colour under the pointer while picking.
    QColor picked() const
    {
        const Rgb c = window->testSeam().pickColour();
        return QColor(c.red, c.green, c.blue);
    }
    // The colour on the scroll bars: what the last pick applied.
    QColor applied() const
    {
        const Rgb c = window->scrollBarColour();
        return QColor(c.red, c.green, c.blue);
    }
    bool picking() const { return window->findChild<QLabel*>(QStringLiteral("picPick"))->isVisible(); }
    const PickMagnifier* magnifier() const { return window->findChild<PickMagnifier*>(QStringLiteral("picPickMagnifier")); }
    const QImage& magnified() const { return magnifier()->pixels(); }
};

} // namespace huebix::testing
