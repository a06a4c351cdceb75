#include "fakeplatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <cmath>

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

std::optional<QColor> FakeDisplayService::pixelAt(QPointF globalPosition)
{
    reads.append(globalPosition);
    const QPoint p(static_cast<int>(std::floor(globalPosition.x())),
                   static_cast<int>(std::floor(globalPosition.y())));
    const auto it = pixels.constFind(p);
    if (it == pixels.constEnd())
        return std::nullopt;
    return *it;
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
    QList<QWidget*> windows;
    const auto all = QApplication::topLevelWidgets();
    for (QWidget* w : all) {
        if (w->isWindow() && (w->isVisible() || w->property("huebixForm").toBool()))
            windows.append(w);
    }
    return windows;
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
