// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace huebix {

// The bytes of a palette file: every line ended by CR LF, no byte-order mark.
// Windows-1252 when every character fits, UTF-8 otherwise, so no name is lost. Windows-1252
// bytes that would also read as valid UTF-8 (a name such as "Ã©") are written as UTF-8 too,
// so that reading the file back gives the very same names.
QByteArray encodePaletteFile(const QStringList& lines);

// Decodes file bytes: UTF-8 when they are valid UTF-8, Windows-1252 otherwise.
// A leading byte-order mark is kept as U+FEFF, so such a file fails the header test.
QString decodePaletteText(const QByteArray& bytes);

} // namespace huebix
