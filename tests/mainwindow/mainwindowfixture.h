// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakeplatform.h"
#include "mainwindow/frmmain.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace huebix::testing {

// A main window built on the platform doubles, with handy look-ups of its controls.
// The clipboard timer is stopped so tests tick it by hand.
struct MainWindowFixture {
    FakePlatform platform;
    std::unique_ptr<FrmMain> window;
    bool active = false;

    explicit MainWindowFixture(bool show = true)
    {
        window = std::make_unique<FrmMain>(platform.services());
        timer()->stop();
        if (show) {
            window->show();
            window->activateWindow();
            active = QTest::qWaitForWindowActive(window.get());
        }
    }

    template <typename T>
    T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    // Element index of a control array.
    template <typename T>
    T* element(const char* name, int index) const
    {
        const auto all = window->findChildren<T*>(QString::fromLatin1(name));
        for (T* w : all) {
            if (w->property("index").toInt() == index)
                return w;
        }
        return nullptr;
    }

    // A command by its menu item's name, or by its toolbar button's (the button's action).
    QAction* action(const char* name) const
    {
        if (auto* action = window->findChild<QAction*>(QString::fromLatin1(name)))
            return action;
        auto* button = window->findChild<QToolButton*>(QString::fromLatin1(name));
        return button ? button->defaultAction() : nullptr;
    }
    QTimer* timer() const { return window->findChild<QTimer*>(QStringLiteral("tmrClip")); }
    QScrollBar* bar(const char* name) const { return find<QScrollBar>(name); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QLineEdit* nameBox(int i) const { return element<QLineEdit>("txtName", i); }
    QString clipboardLabel() const { return find<QLabel>("lblClipboard")->text(); }

    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            window->testSeam().tickClipboard();
    }

    void setColour(int r, int g, int b) { window->setScrollBars(r, g, b); }

    Rgb boxesAsDecimal() const
    {
        return Rgb{box("txtSetRed")->text().toInt(), box("txtSetGreen")->text().toInt(),
                   box("txtSetBlue")->text().toInt()};
    }

    void selectMark(int i) { element<QAbstractButton>("optColor", i)->click(); }
};

} // namespace huebix::testing
