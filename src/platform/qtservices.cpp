// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtservices.h"

#include "platform/portalcolourpicker.h"
#include "platform/screenlayout.h"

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
#include <algorithm>
#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#if defined(HUEBIX_HAVE_XCB)
#include <xcb/xcb.h>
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

QScreen* qtScreenOf(const ScreenArea& area)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().topLeft() == area.devicePixels.topLeft())
            return screen;
    }
    return nullptr;
}

// A square patch of side pixels whose top-left device pixel is corner, filled from an image
// whose top-left pixel is the device pixel imageOrigin; what the image lacks stays transparent.
QImage patchFrom(const QImage& image, QPoint imageOrigin, QPoint corner, int side)
{
    QImage patch(side, side, QImage::Format_ARGB32);
    patch.fill(Qt::transparent);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QPoint source = corner + QPoint(x, y) - imageOrigin;
            if (image.rect().contains(source))
                patch.setPixel(x, y, image.pixel(source) | 0xFF000000u);
        }
    }
    return patch;
}

#if defined(HUEBIX_HAVE_XCB)
xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t* x11RootScreen(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

// One channel of a TrueColor pixel, as 0..255.
int channelOf(uint32_t pixel, uint32_t mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1u))
        ++shift;
    const uint32_t max = mask >> shift;
    const uint32_t value = (pixel & mask) >> shift;
    return static_cast<int>((value * 255u + max / 2) / max);
}

const xcb_visualtype_t* rootVisual(const xcb_screen_t* screen)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual)
                return visuals.data;
        }
    }
    return nullptr;
}

// The root window's device pixels in rect, straight from the X server; a null image where
// the server's pixel format is not 32-bit TrueColor or the read fails.
QImage x11RootPixels(QRect rect)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || rect.isEmpty())
        return {};
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = x11RootScreen(connection);
    const xcb_visualtype_t* visual = screen ? rootVisual(screen) : nullptr;
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR)
        return {};
    int bitsPerPixel = 0;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == screen->root_depth)
            bitsPerPixel = formats.data->bits_per_pixel;
    }
    if (bitsPerPixel != 32)
        return {};
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, static_cast<int16_t>(rect.x()),
                      static_cast<int16_t>(rect.y()), static_cast<uint16_t>(rect.width()),
                      static_cast<uint16_t>(rect.height()), ~0u),
        &error);
    free(error);
    if (!reply)
        return {};
    const uint8_t* data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    QImage image;
    if (length >= rect.width() * rect.height() * 4) {
        image = QImage(rect.size(), QImage::Format_ARGB32);
        const bool lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        for (int y = 0; y < rect.height(); ++y) {
            for (int x = 0; x < rect.width(); ++x) {
                const uint8_t* b = data + (y * rect.width() + x) * 4;
                const uint32_t pixel = lsbFirst ? uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24
                                                : uint32_t(b[3]) | uint32_t(b[2]) << 8 | uint32_t(b[1]) << 16 | uint32_t(b[0]) << 24;
                image.setPixel(x, y, qRgb(channelOf(pixel, visual->red_mask), channelOf(pixel, visual->green_mask),
                                          channelOf(pixel, visual->blue_mask)));
            }
        }
    }
    free(reply);
    return image;
}
#endif

// The pointer in device pixels of the desktop as the window system reports it.
std::optional<QPoint> nativePointer()
{
#if defined(HUEBIX_HAVE_XCB)
    if (xcb_connection_t* connection = x11Connection()) {
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, x11RootScreen(connection)->root), nullptr);
        std::optional<QPoint> position;
        if (reply && reply->same_screen)
            position = QPoint(reply->root_x, reply->root_y);
        free(reply);
        return position;
    }
#endif
#if defined(Q_OS_WIN)
    POINT point;
    if (GetPhysicalCursorPos(&point))
        return QPoint(point.x, point.y);
#endif
    return std::nullopt;
}

// The device pixels of rect (desktop coordinates, inside one screen) read by the window
// system itself; a null image where it offers no such read.
QImage nativePixels(QRect rect)
{
#if defined(HUEBIX_HAVE_XCB)
    if (x11Connection())
        return x11RootPixels(rect);
#endif
#if defined(Q_OS_WIN)
    QImage image;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, rect.width(), rect.height());
    HGDIOBJ old = SelectObject(memory, bitmap);
    if (BitBlt(memory, 0, 0, rect.width(), rect.height(), screen, rect.x(), rect.y(), SRCCOPY | CAPTUREBLT)) {
        image = QImage(rect.size(), QImage::Format_ARGB32);
        for (int y = 0; y < rect.height(); ++y) {
            for (int x = 0; x < rect.width(); ++x) {
                const COLORREF c = GetPixel(memory, x, y);
                image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
            }
        }
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
#else
    Q_UNUSED(rect);
    return {};
#endif
}

// The device pixels of rect through Qt's screen grab, which takes logical pixels relative
// to the screen: the few logical pixels that cover the wanted device pixels are grabbed.
QImage qtGrabbedPixels(QRect rect, const ScreenArea& area, QPoint* imageOrigin)
{
    QScreen* screen = qtScreenOf(area);
    if (!screen)
        return {};
    const qreal ratio = area.ratio;
    const QRect cover = ScreenLayout::logicalCover(rect, area);
    const QPixmap grab = screen->grabWindow(0, cover.x(), cover.y(), cover.width(), cover.height());
    if (grab.isNull())
        return {};
    *imageOrigin = area.devicePixels.topLeft() + QPoint(qRound(cover.x() * ratio), qRound(cover.y() * ratio));
    return grab.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Puts the pointer on a device pixel of the whole desktop; false where the platform
// offers no way to (QCursor::setPos takes whole logical pixels only).
bool warpToDevicePixel(QPoint native)
{
#if defined(HUEBIX_HAVE_XCB)
    if (xcb_connection_t* connection = x11Connection()) {
        xcb_warp_pointer(connection, XCB_NONE, x11RootScreen(connection)->root, 0, 0, 0, 0,
                         static_cast<int16_t>(native.x()), static_cast<int16_t>(native.y()));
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

QtDisplayService::QtDisplayService(QString platformName)
    : m_platformName(std::move(platformName))
{
}

QtDisplayService::~QtDisplayService() = default;

std::optional<int> QtDisplayService::bitsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->depth();
}

std::optional<QPoint> QtDisplayService::pointerAt(QPointF globalPosition)
{
    const ScreenLayout layout = ScreenLayout::current();
    // Toolkits hand out rounded logical positions; the window system knows the device pixel.
    // A position it does not agree with came from elsewhere (a synthesised event).
    if (const std::optional<QPoint> native = nativePointer(); native && layout.agrees(*native, globalPosition))
        return native;
    return layout.deviceAt(globalPosition);
}

std::optional<QImage> QtDisplayService::pixelsAround(QPoint devicePosition, int radius)
{
    const std::optional<ScreenArea> area = ScreenLayout::current().screenAt(devicePosition);
    if (!area || radius < 0)
        return std::nullopt;
    const int side = 2 * radius + 1;
    const QPoint corner = devicePosition - QPoint(radius, radius);
    const QRect wanted = QRect(corner, QSize(side, side)).intersected(area->devicePixels);

    QPoint imageOrigin = wanted.topLeft();
    QImage image = nativePixels(wanted);
    if (image.isNull())
        image = qtGrabbedPixels(wanted, *area, &imageOrigin);
    if (image.isNull() || !image.rect().contains(devicePosition - imageOrigin))
        return std::nullopt;
    return patchFrom(image, imageOrigin, corner, side);
}

std::optional<QPoint> QtDisplayService::movePointer(QPoint from, QPoint devicePixels)
{
    const ScreenLayout layout = ScreenLayout::current();
    const std::optional<QPoint> target = layout.moved(from, devicePixels);
    if (!target)
        return std::nullopt;
    if (warpToDevicePixel(*target))
        return target;
    // Without a native warp only whole logical pixels can be reached.
    const std::optional<ScreenArea> area = layout.screenAt(*target);
    QScreen* screen = qtScreenOf(*area);
    const QPointF logical = ScreenLayout::logicalOf(*target, *area);
    const QPoint whole(static_cast<int>(std::floor(logical.x())), static_cast<int>(std::floor(logical.y())));
    QCursor::setPos(screen, whole);
    return layout.deviceAt(whole);
}

bool QtDisplayService::picksThroughDesktop()
{
    return picksThroughDesktopPicker(m_platformName.isEmpty() ? QGuiApplication::platformName() : m_platformName,
                                     qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"));
}

bool picksThroughDesktopPicker(const QString& platformName, const QByteArray& waylandDisplay,
                               const QByteArray& sessionType)
{
    if (platformName.startsWith(QLatin1String("wayland")))
        return true;
    // The X11 platform inside a Wayland session runs on XWayland, whose screen shows no
    // other program's pixels.
    const bool waylandSession =
        !waylandDisplay.isEmpty() || sessionType.trimmed().compare("wayland", Qt::CaseInsensitive) == 0;
    return platformName == QLatin1String("xcb") && waylandSession;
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

QString QtFileDialogService::openFileOf(QWidget* owner, const QString& title, const QString& initialFolder,
                                        const QStringList& filters)
{
    QFileDialog dialog(owner, title, initialFolder);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

FileChoice QtFileDialogService::saveFileOf(QWidget* owner, const QString& title, const QString& initialFolder,
                                           const QStringList& filters)
{
    QFileDialog dialog(owner, title, initialFolder);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix follows the selected filter, so the overwrite question is asked about the
    // name that will be written.
    const auto suffixOf = [](const QString& filter) {
        const qsizetype dot = filter.indexOf(QLatin1String("(*."));
        return dot < 0 ? QString() : filter.mid(dot + 3).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0);
    };
    if (!filters.isEmpty())
        dialog.setDefaultSuffix(suffixOf(filters.constFirst()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {QDir::toNativeSeparators(dialog.selectedFiles().constFirst()),
            std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())))};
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
static QString getWindowsFolder()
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
    return QProcess::startDetached(getWindowsFolder() + QStringLiteral("notepad.exe"),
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
