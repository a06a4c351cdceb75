#include "platform/qtservices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <cmath>

namespace huebix {

namespace {

QString withNativeLineBreaks(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

const QString TextFilesFilter = QStringLiteral("Text Files (*.txt)");

} // namespace

MessageAnswer QtMessageBoxService::show(QWidget* owner, const QString& text, const QString& title,
                                        MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(toQtIcon(icon), title, withNativeLineBreaks(text), QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("huebixMessageBox"));
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    const int pressed = box.exec();
    switch (pressed) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: break;
    }
    // Closing a Yes/No/Cancel box by its title bar is Cancel; an OK box has only OK.
    return buttons == MessageButtons::YesNoCancel ? MessageAnswer::Cancel
         : buttons == MessageButtons::YesNo       ? MessageAnswer::No
                                                  : MessageAnswer::Ok;
}

void QtClipboardService::putText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setText(text, QClipboard::Clipboard);
}

void QtEventLoopService::yield()
{
    QCoreApplication::processEvents();
}

void QtEventLoopService::lockRedraw(QWidget* window)
{
    unlockRedraw();
    if (!window)
        return;
    m_locked = window;
    window->setUpdatesEnabled(false);
}

void QtEventLoopService::unlockRedraw()
{
    if (m_locked) {
        m_locked->setUpdatesEnabled(true);
        m_locked->update();
    }
    m_locked = nullptr;
}

std::optional<int> QtDisplayService::bitsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->depth();
}

std::optional<QColor> QtDisplayService::pixelAt(QPointF globalPosition)
{
    const QPoint logical(static_cast<int>(std::floor(globalPosition.x())),
                         static_cast<int>(std::floor(globalPosition.y())));
    QScreen* screen = QGuiApplication::screenAt(logical);
    if (!screen)
        return std::nullopt;
    const QPoint local = logical - screen->geometry().topLeft();
    const QPixmap grab = screen->grabWindow(0, local.x(), local.y(), 1, 1);
    if (grab.isNull())
        return std::nullopt;
    const QImage image = grab.toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    // A 1 x 1 logical grab is ratio x ratio device pixels: take the one under the pointer.
    const qreal ratio = grab.devicePixelRatio();
    const qreal fx = (globalPosition.x() - logical.x()) * ratio;
    const qreal fy = (globalPosition.y() - logical.y()) * ratio;
    const int px = qBound(0, static_cast<int>(std::floor(fx)), image.width() - 1);
    const int py = qBound(0, static_cast<int>(std::floor(fy)), image.height() - 1);
    return image.pixelColor(px, py);
}

QString QtFileDialogService::openFile(QWidget* owner, const QString& title, const QString& initialFolder)
{
    QFileDialog dialog(owner, title, initialFolder, TextFilesFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QString QtFileDialogService::saveFile(QWidget* owner, const QString& title, const QString& initialFolder)
{
    QFileDialog dialog(owner, title, initialFolder, TextFilesFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QString QtFileDialogService::chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(owner, title, initialFolder,
                                                             QFileDialog::ShowDirsOnly);
    return folder.isEmpty() ? QString() : QDir::toNativeSeparators(folder);
}

bool QtShellService::openUrl(const QString& address)
{
    const QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

bool QtShellService::openInTextEditor(const QString& path)
{
    // The path travels as a URL, never through a command line.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QList<QWidget*> QtWindowService::loadedWindows()
{
    QList<QWidget*> windows;
    const auto all = QApplication::topLevelWidgets();
    for (QWidget* w : all) {
        if (w->isWindow() && (w->isVisible() || w->property("huebixForm").toBool()))
            windows.append(w);
    }
    return windows;
}

void QtWindowService::unload(QWidget* window)
{
    if (window)
        window->close();
}

} // namespace huebix
