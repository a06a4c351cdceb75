// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

namespace huebix {

// The program's loaded top-level windows.
class WindowService {
public:
    virtual ~WindowService() = default;
    // Every loaded top-level window of the program, the main window included.
    virtual QList<QWidget*> loadedWindows() = 0;
    // Closes (unloads) one window; a window may refuse in its close handling.
    virtual void unload(QWidget* window) = 0;
};

} // namespace huebix
