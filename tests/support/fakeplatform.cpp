// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeplatform.h"

#include "platform/qtservices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <cmath>
#include <stdexcept>

namespace huebix::testing {

MessageAnswer FakeMessageBoxService::show(QWidget*, const QString& text, const QString& title,
                                          MessageIcon icon, MessageButtons buttons)
{
    const MessageCall call{text, title, icon, buttons};
    calls.append(call);
    if (onShow)
        onShow(call);
    if (!answers.isEmpty())
        return answers.dequeue();
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
}

void FakeEventLoopService::yield()
{
    ++yields;
    if (processEventsOnYield)
        QCoreApplication::processEvents();
}

void FakeEventLoopService::lockRedraw(QWidget* window)
{
    locks.append(window);
    locked = window;
}

void FakeEventLoopService::unlockRedraw()
{
    ++unlocks;
    locked = nullptr;
}

namespace {
QPoint wholePixel(QPointF position)
{
    return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}
} // namespace

std::optional<QPoint> FakeDisplayService::pointerAt(QPointF globalPosition)
{
    return wholePixel(globalPosition);
}

std::optional<QImage> FakeDisplayService::pixelsAround(QPoint devicePosition, int radius)
{
    reads.append(QPointF(devicePosition));
    if (failReads)
        throw std::runtime_error("screen read failed");
    const QPoint centre = devicePosition;
    if (!pixels.contains(centre))
        return std::nullopt;
    const int side = 2 * radius + 1;
    QImage patch(side, side, QImage::Format_ARGB32);
    patch.fill(Qt::transparent);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const auto it = pixels.constFind(centre + QPoint(x - radius, y - radius));
            if (it != pixels.constEnd())
                patch.setPixelColor(x, y, *it);
        }
    }
    return patch;
}

std::optional<QPoint> FakeDisplayService::movePointer(QPoint from, QPoint devicePixels)
{
    const QPoint to = from + devicePixels;
    pointerMoves.append(QPointF(to));
    return to;
}

void FakeDisplayService::pickThroughDesktop(QObject* context, std::function<void(const DesktopPick&)> done)
{
    ++desktopPicks;
    QMetaObject::invokeMethod(context, [done = std::move(done), answer = desktopAnswer] { done(answer); },
                              Qt::QueuedConnection);
}

QString FakeFileDialogService::openFile(QWidget*, const QString& title, const QString& initialFolder)
{
    calls.append({QStringLiteral("open"), title, initialFolder});
    return answers.isEmpty() ? QString() : answers.dequeue();
}

QString FakeFileDialogService::saveFile(QWidget*, const QString& title, const QString& initialFolder)
{
    calls.append({QStringLiteral("save"), title, initialFolder});
    return answers.isEmpty() ? QString() : answers.dequeue();
}

QString FakeFileDialogService::chooseFolder(QWidget*, const QString& title, const QString& initialFolder)
{
    calls.append({QStringLiteral("folder"), title, initialFolder});
    return answers.isEmpty() ? QString() : answers.dequeue();
}

QString FakeFileDialogService::openFileOf(QWidget*, const QString& title, const QString& initialFolder,
                                          const QStringList& filters)
{
    calls.append({QStringLiteral("open"), title, initialFolder, filters});
    return answers.isEmpty() ? QString() : answers.dequeue();
}

FileChoice FakeFileDialogService::saveFileOf(QWidget*, const QString& title, const QString& initialFolder,
                                             const QStringList& filters)
{
    calls.append({QStringLiteral("save"), title, initialFolder, filters});
    FileChoice choice;
    choice.path = answers.isEmpty() ? QString() : answers.dequeue();
    choice.filter = selectedFilters.isEmpty() ? 0 : selectedFilters.dequeue();
    return choice;
}

bool FakeShellService::openUrl(const QString& address)
{
    urls.append(address);
    return succeed;
}

bool FakeShellService::openInTextEditor(const QString& path)
{
    editedFiles.append(path);
    return succeed;
}

QList<QWidget*> FakeWindowService::loadedWindows()
{
    return QtWindowService().loadedWindows();
}

void FakeWindowService::unload(QWidget* window)
{
    if (!window)
        return;
    unloaded.append(window->objectName());
    window->close();
}

bool FakeHelpViewerService::displayTopic(const QString& chmPath, const QString& topic)
{
    topics.append({chmPath, topic});
    return succeed;
}

} // namespace huebix::testing
