// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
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

} // namespace huebix
