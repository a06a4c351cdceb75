// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/palettelines.h"
#include "palette/palettetext.h"

#include <QIODevice>
#include <QList>
#include <algorithm>

namespace huebix {

namespace {

constexpr qint64 ReadChunkBytes = 64 * 1024;
constexpr qint64 SmallestReadBytes = 4 * 1024;

PaletteLinesResult rejectedBy(bool PaletteLinesResult::*flag)
{
    PaletteLinesResult result;
    result.*flag = true;
    return result;
}

} // namespace

PaletteLinesResult collectPaletteLines(QIODevice& device)
{
    // The bytes are read into one buffer and looked at once: line ends are counted as each
    // piece arrives, so a file of too many lines is refused without reading on; the whole
    // text is decoded in one pass and then cut at its line ends.
    // Reads ask for what the device says it holds (a palette is a few kilobytes), and then
    // for as much again as has come, up to a chunk, so a small file takes a small buffer.
    QByteArray bytes;
    const qint64 expected = device.isSequential() ? ReadChunkBytes : device.size() - device.pos() + 1;
    qint64 nextRead = std::clamp(expected, SmallestReadBytes, ReadChunkBytes);
    qsizetype lineEnds = 0;
    for (;;) {
        // One byte beyond the cap is enough to know that the file is too large.
        const qint64 wanted = std::min(nextRead, MaxPaletteFileBytes + 1 - bytes.size());
        const qsizetype start = bytes.size();
        if (bytes.capacity() < start + wanted)
            bytes.reserve(std::max<qsizetype>(bytes.capacity() * 2, start + wanted));
        bytes.resize(start + wanted);
        const qint64 got = device.read(bytes.data() + start, wanted);
        if (got < 0)
            return rejectedBy(&PaletteLinesResult::readError);
        bytes.resize(start + got);
        if (got == 0)
            break;
        nextRead = std::clamp(qint64(bytes.size()), SmallestReadBytes, ReadChunkBytes);
        lineEnds += std::count(bytes.cbegin() + start, bytes.cend(), '\r');
        if (lineEnds > MaxPaletteLines)
            return rejectedBy(&PaletteLinesResult::tooManyLines);
        if (bytes.size() > MaxPaletteFileBytes)
            return rejectedBy(&PaletteLinesResult::tooLarge);
    }

    // CR and LF never occur inside a UTF-8 sequence, so the text decodes the same whole
    // as line by line.
    const QString text = decodePaletteText(bytes);
    const QStringView view(text);
    PaletteLinesResult result;
    result.lines.reserve(lineEnds + 1);
    qsizetype from = 0;
    for (qsizetype end = view.indexOf(u'\r', from); end >= 0; end = view.indexOf(u'\r', from)) {
        result.lines.append(view.sliced(from, end - from).toString());
        from = end + 1;
        if (from < view.size() && view[from] == u'\n')
            ++from; // the LF of a CR LF pair
    }
    // Text after the last line end is a last line; a file that ends with a line end has none.
    if (from < view.size()) {
        if (result.lines.size() >= MaxPaletteLines)
            return rejectedBy(&PaletteLinesResult::tooManyLines);
        result.lines.append(view.sliced(from).toString());
    }
    return result;
}

} // namespace huebix
