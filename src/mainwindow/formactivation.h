// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

namespace huebix {

// Which of the program's own windows (those with the "huebixForm" property) is active, and the
// main window's activation and deactivation as the user moves between them. Moves to and from
// other programs, message boxes, file dialogs and the help viewer are neither.
class FormActivation : public QObject {
    Q_OBJECT
public:
    // Follows the application's focus window from now on; activated and deactivated are the
    // main window's handlers.
    FormActivation(QWidget* mainWindow, std::function<void()> activated, std::function<void()> deactivated);

    // The main window is shown: its first showing is its first activation, even where the window
    // system does not hand the focus over (no window manager, focus-stealing prevention).
    void mainWindowShown();
    // A modal dialog of the program takes over from the main window, whether or not the window
    // system reports the focus moving.
    void enterModal(QWidget* dialog);
    // The dialog is gone and the main window active again; the caller runs its activation.
    void leaveModal();
    // The main window is unloaded: focus moves mean nothing any more.
    void stop() { m_stopped = true; }

private:
    void focusWindowChanged(QWindow* window);

    QWidget* m_mainWindow;
    std::function<void()> m_activated;
    std::function<void()> m_deactivated;
    QPointer<QWidget> m_lastActiveForm;
    bool m_firstActivationDone = false;
    bool m_stopped = false;
};

} // namespace huebix
