// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolbaricons.h"

#include "platform/drawnpictures.h"
#include "platform/fixedpalette.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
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

// The toolbar's colours: those of the application's palette, as the toolbar inherits them.
QColor toolbarBackground()
{
    return QGuiApplication::palette().color(QPalette::Window);
}

QColor toolbarOutline()
{
    return toolbarOutlineOn(toolbarBackground(), QGuiApplication::palette().color(QPalette::WindowText));
}

QImage drawingAt(const IconSource& source, qreal ratio, const QColor& outline)
{
    const QString resource = QString::fromLatin1(source.resource);
    const int side = qCeil(ToolbarSize * ratio);
    const QColor own{QLatin1String(ToolbarOutlineColour)};
    if (outline == own)
        return pictureAt(resource, side);
    // Drawn again with other outlines: the pre-drawn pixels have the dark ones.
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    svg.replace(QByteArray(ToolbarOutlineColour), outline.name().toLatin1());
    return drawPictureData(svg, side);
}

// The program's own drawing at toolbar size for the screen's pixel density and the
// toolbar's colour: drawn when the program was built for the usual densities on a light
// toolbar, otherwise drawn here once, through the SVG image plugin; a null icon when the
// picture cannot be read.
QIcon ownDrawing(const IconSource& source)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage image = drawingAt(source, ratio, toolbarOutline());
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
    QColor outline;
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
    // Icons found under one theme may not exist under the next, and the own drawings
    // follow the toolbar's colour.
    const QString currentTheme = QIcon::themeName();
    const QColor outline = toolbarOutline();
    if (currentTheme != cache.themeName || outline != cache.outline) {
        cache.icons.clear();
        cache.themeName = currentTheme;
        cache.outline = outline;
    }

    auto it = cache.icons.constFind(key);
    if (it == cache.icons.constEnd())
        it = cache.icons.insert(key, lookUp(*source, currentTheme));
    return *it;
}

QColor toolbarOutlineOn(const QColor& background, const QColor& text)
{
    // WCAG's 3:1 for the parts of a picture that make it out.
    constexpr double Needed = 3.0;
    const QColor own{QLatin1String(ToolbarOutlineColour)};
    if (contrastRatio(own, background) >= Needed)
        return own;
    if (text.isValid() && contrastRatio(text, background) >= Needed)
        return text.toRgb();
    return readableTextOn(background);
}

QImage toolbarPicture(const QString& key, qreal ratio, const QColor& background, const QColor& outline)
{
    const IconSource* source = findSource(key);
    if (source == nullptr)
        return {};
    return drawingAt(*source, ratio, toolbarOutlineOn(background, outline));
}

QIcon toolbarFallbackIcon(const QString& key)
{
    const IconSource* source = findSource(key);
    if (source == nullptr)
        return QIcon();
    return ownDrawing(*source);
}

} // namespace huebix
