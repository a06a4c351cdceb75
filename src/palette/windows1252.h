// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace huebix {

// Windows-1252 ("Western European" ANSI) text, done by table so that it does not depend
// on which codecs the Qt build carries. The five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081, U+008D, U+008F, U+0090 and U+009D,
// as Windows converts them, so every byte sequence decodes and encodes back unchanged.

// The text of Windows-1252 bytes.
QString fromWindows1252(const QByteArray& bytes);

// The Windows-1252 bytes of a text, or nothing when a character has no byte there.
std::optional<QByteArray> toWindows1252(const QString& text);

// True when bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing
// beyond U+10FFFF, no cut-off sequence).
bool isValidUtf8(const QByteArray& bytes);

} // namespace huebix
