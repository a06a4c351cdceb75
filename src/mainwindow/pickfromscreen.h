// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QObject>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace huebix {

class DisplayService;
class MessageBoxService;
class PickSession;
struct PickResult;

// Tools > Pick From Screen, also on the toolbar: one click anywhere on the desktop takes a
// pixel into the selected mark, with no Colour Pick Mode and no drag. The command is off
// while any pick runs, and a pick asked for while one runs is refused.
class PickFromScreen : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(const Rgb&)> apply;          // puts the picked colour into the selected mark
        std::function<QString(const Rgb&)> codeText;    // the loupe's code for a colour
        std::function<bool()> otherPickRunning;         // the drag from the sample
    };
    // Adds the command at the end of tools, and at the end of toolbar after a separator of its
    // own, so the buttons before it keep their places.
    PickFromScreen(DisplayService& display, MessageBoxService& messages, QMainWindow* window, QMenu* tools,
                   QToolBar* toolbar, Hooks hooks);

    // Starts a pick; false (and nothing starts) while a pick runs.
    bool pick();
    bool isPicking() const;
    QAction* action() const { return m_action; }
    const PickSession* session() const { return m_session; }

signals:
    // A pick started by pick() has ended, whatever its outcome.
    void pickEnded();

private:
    void finished(const PickResult& result);

    MessageBoxService& m_messages;
    QMainWindow* m_window;
    Hooks m_hooks;
    QAction* m_action = nullptr;
    PickSession* m_session = nullptr;
};

} // namespace huebix
