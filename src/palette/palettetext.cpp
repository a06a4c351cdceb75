// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/palettetext.h"
#include "palette/windows1252.h"

#include <QStringDecoder>
#include <algorithm>

namespace huebix {

namespace {

bool isAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

} // namespace

QByteArray encodePaletteFile(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    // Readers take valid UTF-8 as UTF-8, so Windows-1252 bytes that happen to form
    // valid UTF-8 would come back as other characters; such text goes out as UTF-8.
    const auto ansi = toWindows1252(text);
    if (ansi && (isAscii(*ansi) || !isValidUtf8(*ansi)))
        return *ansi;
    return text.toUtf8();
}

QString decodePaletteText(const QByteArray& bytes)
{
    if (!isValidUtf8(bytes))
        return fromWindows1252(bytes);
    // Keep a leading byte-order mark as a character: a file that starts with one
    // was not written by this program and must fail the header comparison.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace huebix
