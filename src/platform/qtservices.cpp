#include "platform/qtservices.h"

#include "platform/portalcolourpicker.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#if defined(HUEBIX_HAVE_XCB)
#include <xcb/xcb.h>
#endif
#if defined(Q_OS_WIN)
#include <windows.h>
#endif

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

QScreen* screenUnder(QPointF global)
{
    return QGuiApplication::screenAt(QPoint(static_cast<int>(std::floor(global.x())),
                                            static_cast<int>(std::floor(global.y()))));
}

// Where a logical global position falls among a screen's device pixels, counted from the
// screen's top-left device pixel. Qt keeps a screen's top-left corner the same in logical
// and device coordinates and scales from there.
QPoint devicePixelOf(QPointF global, const QScreen& screen)
{
    const QPointF offset = (global - QPointF(screen.geometry().topLeft())) * screen.devicePixelRatio();
    // Event positions are device pixels divided by the ratio: absorb that division's rounding.
    constexpr qreal slack = 1e-4;
    return QPoint(static_cast<int>(std::floor(offset.x() + slack)), static_cast<int>(std::floor(offset.y() + slack)));
}

QSize deviceSizeOf(const QScreen& screen)
{
    const qreal ratio = screen.devicePixelRatio();
    return QSize(qRound(screen.geometry().width() * ratio), qRound(screen.geometry().height() * ratio));
}

// Puts the pointer on a device pixel of the whole desktop; false where the platform
// offers no way to (QCursor::setPos takes whole logical pixels only).
bool warpToDevicePixel(QPoint native)
{
#if defined(HUEBIX_HAVE_XCB)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* connection = x11->connection();
        const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (!connection || !root)
            return false;
        xcb_warp_pointer(connection, XCB_NONE, root->root, 0, 0, 0, 0, static_cast<int16_t>(native.x()),
                         static_cast<int16_t>(native.y()));
        xcb_flush(connection);
        return true;
    }
#endif
#if defined(Q_OS_WIN)
    return SetCursorPos(native.x(), native.y()) != 0;
#else
    Q_UNUSED(native);
    return false;
#endif
}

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

QtDisplayService::QtDisplayService() = default;
QtDisplayService::~QtDisplayService() = default;

std::optional<int> QtDisplayService::bitsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->depth();
}

std::optional<QImage> QtDisplayService::pixelsAround(QPointF globalPosition, int radius)
{
    QScreen* screen = screenUnder(globalPosition);
    if (!screen || radius < 0)
        return std::nullopt;
    const qreal ratio = screen->devicePixelRatio();
    const QPoint centre = devicePixelOf(globalPosition, *screen);
    const int side = 2 * radius + 1;
    const QPoint corner = centre - QPoint(radius, radius);
    const QRect wanted = QRect(corner, QSize(side, side)).intersected(QRect(QPoint(0, 0), deviceSizeOf(*screen)));
    if (!wanted.contains(centre))
        return std::nullopt;

    // Grabs take logical pixels relative to the screen: take the few that cover the wanted device pixels.
    const int left = static_cast<int>(std::floor(wanted.left() / ratio));
    const int top = static_cast<int>(std::floor(wanted.top() / ratio));
    const int right = static_cast<int>(std::ceil((wanted.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((wanted.bottom() + 1) / ratio));
    const QPixmap grab = screen->grabWindow(0, left, top, right - left, bottom - top);
    if (grab.isNull())
        return std::nullopt;
    const QImage image = grab.toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint imageOrigin(qRound(left * ratio), qRound(top * ratio));
    if (!image.rect().contains(centre - imageOrigin))
        return std::nullopt;

    QImage patch(side, side, QImage::Format_ARGB32);
    patch.fill(Qt::transparent);
    for (int y = wanted.top(); y <= wanted.bottom(); ++y) {
        for (int x = wanted.left(); x <= wanted.right(); ++x) {
            const QPoint source = QPoint(x, y) - imageOrigin;
            if (image.rect().contains(source))
                patch.setPixel(QPoint(x, y) - corner, image.pixel(source));
        }
    }
    return patch;
}

std::optional<QPointF> QtDisplayService::movePointer(QPointF from, QPoint devicePixels)
{
    QScreen* screen = screenUnder(from);
    if (!screen)
        return std::nullopt;
    const qreal ratio = screen->devicePixelRatio();
    const QSize size = deviceSizeOf(*screen);
    const QPoint moved = devicePixelOf(from, *screen) + devicePixels;
    const QPoint device(qBound(0, moved.x(), size.width() - 1), qBound(0, moved.y(), size.height() - 1));
    const QPoint origin = screen->geometry().topLeft();
    if (warpToDevicePixel(origin + device))
        return QPointF(origin) + QPointF(device) / ratio;
    // Without a native warp only whole logical pixels can be reached.
    const QPoint logical = origin + QPoint(static_cast<int>(std::floor(device.x() / ratio)),
                                           static_cast<int>(std::floor(device.y() / ratio)));
    QCursor::setPos(screen, logical);
    return QPointF(logical);
}

bool QtDisplayService::picksThroughDesktop()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void QtDisplayService::pickThroughDesktop(QObject* context, std::function<void(const DesktopPick&)> done)
{
    if (!m_portal)
        m_portal = std::make_unique<PortalColourPicker>(QDBusConnection::sessionBus());
    m_portal->pick(context, std::move(done));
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

#ifdef Q_OS_WIN
// The Windows folder, ending with a backslash.
static QString GetWindowsFolder()
{
    wchar_t buffer[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH);
    QString folder = QString::fromWCharArray(buffer, static_cast<int>(qMin<UINT>(length, MAX_PATH)));
    if (!folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    return folder;
}
#endif

bool QtShellService::openInTextEditor(const QString& path)
{
    // The path is handed over as one argument, never spliced into a command line.
#ifdef Q_OS_WIN
    return QProcess::startDetached(GetWindowsFolder() + QStringLiteral("notepad.exe"),
                                   {QDir::toNativeSeparators(path)});
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
#endif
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
