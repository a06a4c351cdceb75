// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace huebix {

// The picture for a toolbar image key (New, Open, Notepad, Save, Copy, Paste, Find,
// Custom, Options, Help, Properties, Back, Forward): the desktop theme's icon where it
// has one, otherwise the program's own drawing. Unknown keys give a null icon.
// Each icon is looked up once and cached; the cache follows a change of the icon theme.
QIcon toolbarIcon(const QString& key);

// The program's own drawing for a toolbar image key, ignoring the desktop theme;
// a null icon for unknown keys.
QIcon toolbarFallbackIcon(const QString& key);

// The colour of the outlines of the program's own drawings, in their SVG files.
inline constexpr char ToolbarOutlineColour[] = "#2e3b4e";

// The program's own drawing for key at a pixel ratio, on a toolbar of colour background:
// as drawn when the program was built where its dark outlines keep 3:1 against the
// toolbar, otherwise drawn with outlines in outline (a light colour on a dark toolbar).
// A null image for unknown keys.
QImage toolbarPicture(const QString& key, qreal ratio, const QColor& background, const QColor& outline);

// The outline colour for a toolbar of colour background whose text colour is text: the
// drawings' own dark outline where it keeps 3:1, else text where that does, else black or white.
QColor toolbarOutlineOn(const QColor& background, const QColor& text);

} // namespace huebix
