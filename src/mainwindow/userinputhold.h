// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace huebix {

// While it lives, the user's clicks, keys, shortcuts and drops reach no window of the
// program, while painting, timers and closing a window go on: a command that waits with
// the event loop running is not overtaken by a second command or an edit it would undo.
class UserInputHold : public QObject {
public:
    UserInputHold();
    ~UserInputHold() override;
    UserInputHold(const UserInputHold&) = delete;
    UserInputHold& operator=(const UserInputHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace huebix
