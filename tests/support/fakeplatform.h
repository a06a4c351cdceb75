// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/helpviewerservice.h"
#include "platform/services.h"

#include <QColor>
#include <QImage>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

namespace huebix::testing {

// One message box as the program asked for it.
struct MessageCall {
    QString text;
    QString title;
    MessageIcon icon;
    MessageButtons buttons;
};

// Records every box and answers from a queue; an empty queue answers with the
// box's first button (OK or Yes), so no test ever blocks on a modal box.
class FakeMessageBoxService final : public MessageBoxService {
public:
    MessageAnswer show(QWidget* owner, const QString& text, const QString& title,
                       MessageIcon icon, MessageButtons buttons) override;
    QList<MessageCall> calls;
    QQueue<MessageAnswer> answers;
    // Runs while a box is "open", for tests that act during a modal box.
    std::function<void(const MessageCall&)> onShow;
};

class FakeClipboardService final : public ClipboardService {
public:
    void putText(const QString& text) override { writes.append(text); }
    QStringList writes;
};

// Yield runs real pending events unless told not to; redraw locks are recorded.
class FakeEventLoopService final : public EventLoopService {
public:
    void yield() override;
    void lockRedraw(QWidget* window) override;
    void unlockRedraw() override;
    bool processEventsOnYield = true;
    int yields = 0;
    QList<QWidget*> locks;
    int unlocks = 0;
    QWidget* locked = nullptr;
};

// A screen of scripted pixels at a device pixel ratio of 1; pointer moves and desktop
// picks are recorded, and desktop picks answer from a script.
class FakeDisplayService final : public DisplayService {
public:
    std::optional<int> bitsPerPixel() override { return depth; }
    // The event's whole pixel: logical and device pixels are one here.
    std::optional<QPoint> pointerAt(QPointF globalPosition) override;
    std::optional<QImage> pixelsAround(QPoint devicePosition, int radius) override;
    std::optional<QPoint> movePointer(QPoint from, QPoint devicePixels) override;
    bool picksThroughDesktop() override { return throughDesktop; }
    void pickThroughDesktop(QObject* context, std::function<void(const DesktopPick&)> done) override;

    std::optional<int> depth = 32;
    // Pixels by device position; a read centred elsewhere is unavailable, and
    // unknown pixels around a known centre are transparent.
    QHash<QPoint, QColor> pixels;
    QList<QPointF> reads;
    // A read throws, as a faulty platform call would.
    bool failReads = false;
    QList<QPointF> pointerMoves; // the positions the pointer was moved to
    bool throughDesktop = false;
    // The desktop picker's answer, handed over from the event loop.
    DesktopPick desktopAnswer;
    int desktopPicks = 0;
};

// Answers from queues of paths; an empty queue answers with a cancel ("").
class FakeFileDialogService final : public FileDialogService {
public:
    struct Call {
        QString kind; // "open", "save" or "folder"
        QString title;
        QString initialFolder;
        QStringList filters = {}; // for the calls with several filters
    };
    QString openFile(QWidget* owner, const QString& title, const QString& initialFolder) override;
    QString saveFile(QWidget* owner, const QString& title, const QString& initialFolder) override;
    QString chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder) override;
    QString openFileOf(QWidget* owner, const QString& title, const QString& initialFolder,
                       const QStringList& filters) override;
    FileChoice saveFileOf(QWidget* owner, const QString& title, const QString& initialFolder,
                          const QStringList& filters) override;
    QList<Call> calls;
    QQueue<QString> answers;
    // The filter a save with several filters answers with; 0 when empty.
    QQueue<int> selectedFilters;
};

class FakeShellService final : public ShellService {
public:
    bool openUrl(const QString& address) override;
    bool openInTextEditor(const QString& path) override;
    QStringList urls;
    QStringList editedFiles;
    bool succeed = true;
};

// The real top-level windows, with every unload recorded.
class FakeWindowService final : public WindowService {
public:
    QList<QWidget*> loadedWindows() override;
    void unload(QWidget* window) override;
    QList<QString> unloaded; // object names, in order
};

class FakeHelpViewerService final : public HelpViewerService {
public:
    bool displayTopic(const QString& chmPath, const QString& topic) override;
    void closeAll() override { ++closes; }
    QList<QPair<QString, QString>> topics;
    bool succeed = true;
    int closes = 0;
};

// Every double in one place, handed to windows as PlatformServices.
struct FakePlatform {
    FakeMessageBoxService messages;
    FakeClipboardService clipboard;
    FakeEventLoopService events;
    FakeDisplayService display;
    FakeFileDialogService files;
    FakeShellService shell;
    FakeWindowService windows;
    FakeHelpViewerService help;

    PlatformServices services()
    {
        return PlatformServices{messages, clipboard, events, display, files, shell, windows, help};
    }
};

} // namespace huebix::testing
