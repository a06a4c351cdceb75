#include "palette/palettelines.h"
#include "palette/palettetext.h"
#include "palette/windows1252.h"

#include <QIODevice>
#include <QList>
#include <algorithm>

namespace huebix {

namespace {

constexpr qint64 ReadChunkBytes = 64 * 1024;

PaletteLinesResult Rejected(bool PaletteLinesResult::*flag)
{
    PaletteLinesResult result;
    result.*flag = true;
    return result;
}

} // namespace

PaletteLinesResult CollectPaletteLines(QIODevice& device)
{
    QList<QByteArray> lineBytes;
    QByteArray current;
    bool afterCarriageReturn = false;
    qint64 totalBytes = 0;
    QByteArray chunk(ReadChunkBytes, Qt::Uninitialized);

    for (;;) {
        // One byte beyond the cap is enough to know that the file is too large.
        const qint64 wanted = std::min(ReadChunkBytes, MaxPaletteFileBytes + 1 - totalBytes);
        const qint64 got = device.read(chunk.data(), wanted);
        if (got < 0)
            return Rejected(&PaletteLinesResult::readError);
        if (got == 0)
            break;
        totalBytes += got;
        for (qint64 i = 0; i < got; ++i) {
            const char byte = chunk[i];
            if (afterCarriageReturn) {
                afterCarriageReturn = false;
                if (byte == '\n')
                    continue; // the LF of a CR LF pair
            }
            if (byte == '\r') {
                lineBytes.append(current);
                current.clear();
                afterCarriageReturn = true;
                if (lineBytes.size() > MaxPaletteLines)
                    return Rejected(&PaletteLinesResult::tooManyLines);
            } else {
                current.append(byte);
            }
        }
        if (totalBytes > MaxPaletteFileBytes)
            return Rejected(&PaletteLinesResult::tooLarge);
    }
    // Text after the last line end is a last line; a file that ends with a line end has none.
    if (!current.isEmpty()) {
        lineBytes.append(current);
        if (lineBytes.size() > MaxPaletteLines)
            return Rejected(&PaletteLinesResult::tooManyLines);
    }

    // CR and LF never occur inside a UTF-8 sequence, so the lines are valid UTF-8
    // exactly when the whole file is.
    const bool utf8 = std::all_of(lineBytes.cbegin(), lineBytes.cend(), IsValidUtf8);
    PaletteLinesResult result;
    result.lines.reserve(lineBytes.size());
    for (const QByteArray& bytes : lineBytes)
        result.lines.append(utf8 ? DecodePaletteText(bytes) : FromWindows1252(bytes));
    return result;
}

} // namespace huebix
