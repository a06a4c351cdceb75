// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services.h"

#include <QPointer>
#include <memory>

namespace huebix {

// Qt's message box; CR LF in texts shows as line breaks.
class QtMessageBoxService final : public MessageBoxService {
public:
    MessageAnswer show(QWidget* owner, const QString& text, const QString& title,
                       MessageIcon icon, MessageButtons buttons) override;
};

// The CLIPBOARD selection on X11, the system clipboard elsewhere.
class QtClipboardService final : public ClipboardService {
public:
    void putText(const QString& text) override;
};

class QtEventLoopService final : public EventLoopService {
public:
    void yield() override;
    void lockRedraw(QWidget* window) override;
    void unlockRedraw() override;

private:
    QPointer<QWidget> m_locked;
};

class PortalColourPicker;

// Whether a pick goes through the desktop's colour picker: on Wayland, and on the X11
// platform inside a Wayland session (WAYLAND_DISPLAY set or XDG_SESSION_TYPE "wayland").
bool picksThroughDesktopPicker(const QString& platformName, const QByteArray& waylandDisplay,
                               const QByteArray& sessionType);

// The screens Qt knows, read and followed in device pixels through the window system (X11,
// Windows); in a Wayland session, the desktop portal's colour picker on the session bus.
class QtDisplayService final : public DisplayService {
public:
    // platformName stands in for the running Qt platform's name where it is not empty.
    explicit QtDisplayService(QString platformName = {});
    ~QtDisplayService() override;
    std::optional<int> bitsPerPixel() override;
    std::optional<QPoint> pointerAt(QPointF globalPosition) override;
    std::optional<QImage> pixelsAround(QPoint devicePosition, int radius) override;
    std::optional<QPoint> movePointer(QPoint from, QPoint devicePixels) override;
    bool picksThroughDesktop() override;
    void pickThroughDesktop(QObject* context, std::function<void(const DesktopPick&)> done) override;

private:
    QString m_platformName;
    std::unique_ptr<PortalColourPicker> m_portal; // made on first use
};

class QtFileDialogService final : public FileDialogService {
public:
    QString openFile(QWidget* owner, const QString& title, const QString& initialFolder) override;
    QString saveFile(QWidget* owner, const QString& title, const QString& initialFolder) override;
    QString openFileOf(QWidget* owner, const QString& title, const QString& initialFolder,
                       const QStringList& filters) override;
    FileChoice saveFileOf(QWidget* owner, const QString& title, const QString& initialFolder,
                          const QStringList& filters) override;
    QString chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder) override;
};

class QtShellService final : public ShellService {
public:
    bool openUrl(const QString& address) override;
    bool openInTextEditor(const QString& path) override;
};

class QtWindowService final : public WindowService {
public:
    QList<QWidget*> loadedWindows() override;
    void unload(QWidget* window) override;
};

} // namespace huebix
