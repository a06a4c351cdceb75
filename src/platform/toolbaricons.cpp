// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolbaricons.h"

#include "platform/drawnpictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QtMath>
#include <array>

namespace huebix {

namespace {

struct IconSource {
    const char* key;
    const char* resource;          // the program's own 16 x 16 drawing
    std::array<const char*, 2> themeNames; // freedesktop names, best first; null ends the list
};

constexpr std::array<IconSource, 13> IconSources{{
    {"New", ":/toolbar/new.svg", {"document-new", nullptr}},
    {"Open", ":/toolbar/open.svg", {"document-open", nullptr}},
    {"Notepad", ":/toolbar/notepad.svg", {"accessories-text-editor", "text-editor"}},
    {"Save", ":/toolbar/save.svg", {"document-save", nullptr}},
    {"Copy", ":/toolbar/copy.svg", {"edit-copy", nullptr}},
    {"Paste", ":/toolbar/paste.svg", {"edit-paste", nullptr}},
    {"Find", ":/toolbar/find.svg", {"edit-find", nullptr}},
    {"Custom", ":/toolbar/custom.svg", {"text-x-generic-template", nullptr}},
    {"Options", ":/toolbar/options.svg", {"preferences-system", "configure"}},
    {"Help", ":/toolbar/help.svg", {"help-contents", "help-browser"}},
    {"Properties", ":/toolbar/properties.svg", {"document-properties", nullptr}},
    {"Back", ":/toolbar/back.svg", {"go-previous", nullptr}},
    {"Forward", ":/toolbar/forward.svg", {"go-next", nullptr}},
}};

const IconSource* findSource(const QString& key)
{
    for (const IconSource& source : IconSources) {
        if (key == QLatin1String(source.key))
            return &source;
    }
    return nullptr;
}

constexpr int ToolbarSize = 16;

// The program's own drawing at toolbar size for the screen's pixel density: drawn when the
// program was built for the usual densities, otherwise drawn here once, through the SVG
// image plugin; a null icon when the picture cannot be read.
QIcon ownDrawing(const IconSource& source)
{
    const QString resource = QString::fromLatin1(source.resource);
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const int side = qCeil(ToolbarSize * ratio);
    QImage image = pictureAt(resource, side);
    if (image.isNull())
        return QIcon();
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return QIcon(pixmap);
}

// A theme may list a name yet fail to draw it at toolbar size (an SVG-only theme
// without the SVG plugin, a broken file); such an icon would leave the button blank.
bool drawsAtToolbarSize(const QIcon& icon)
{
    return !icon.isNull() && !icon.pixmap(ToolbarSize, ToolbarSize).isNull();
}

// Without a desktop icon theme Qt falls back to "hicolor", which holds the icons programs
// install for themselves, never the standard action icons. Looking them up there finds
// nothing and costs about 9 ms at start-up, most of it reading that theme's large index.
bool themeMayHoldActionIcons(const QString& themeName)
{
    return !themeName.isEmpty() && themeName != QLatin1String("hicolor");
}

QIcon lookUp(const IconSource& source, const QString& themeName)
{
    if (!themeMayHoldActionIcons(themeName))
        return ownDrawing(source);
    for (const char* name : source.themeNames) {
        if (name == nullptr)
            break;
        const QString themeName = QString::fromLatin1(name);
        if (!QIcon::hasThemeIcon(themeName))
            continue;
        QIcon themed = QIcon::fromTheme(themeName);
        if (drawsAtToolbarSize(themed))
            return themed;
    }
    return ownDrawing(source);
}

struct IconCache {
    QString themeName;
    QHash<QString, QIcon> icons;
};

IconCache& iconCache()
{
    static IconCache cache;
    return cache;
}

} // namespace

QIcon toolbarIcon(const QString& key)
{
    const IconSource* source = findSource(key);
    if (source == nullptr)
        return QIcon();

    IconCache& cache = iconCache();
    // Icons found under one theme may not exist under the next.
    const QString currentTheme = QIcon::themeName();
    if (currentTheme != cache.themeName) {
        cache.icons.clear();
        cache.themeName = currentTheme;
    }

    auto it = cache.icons.constFind(key);
    if (it == cache.icons.constEnd())
        it = cache.icons.insert(key, lookUp(*source, currentTheme));
    return *it;
}

QIcon toolbarFallbackIcon(const QString& key)
{
    const IconSource* source = findSource(key);
    if (source == nullptr)
        return QIcon();
    return ownDrawing(*source);
}

} // namespace huebix
