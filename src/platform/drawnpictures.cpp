// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drawnpictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>
#include <algorithm>

namespace huebix {

QImage drawPicture(const QString& svgFile, int side)
{
    QImageReader reader(svgFile, "svg");
    // The plugin draws the whole picture into an image of this size, on transparent.
    reader.setScaledSize(QSize(side, side));
    const QImage image = reader.read();
    if (image.isNull() || image.size() != QSize(side, side))
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage drawPictureData(const QByteArray& svg, int side)
{
    QBuffer buffer;
    buffer.setData(svg);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(QSize(side, side));
    const QImage image = reader.read();
    if (image.isNull() || image.size() != QSize(side, side))
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString preDrawnResource(const QString& svgResource, int side)
{
    return svgResource + QStringLiteral(".%1.argb").arg(side);
}

QImage preDrawnPicture(const QString& svgResource, int side)
{
    const QResource resource(preDrawnResource(svgResource, side));
    // Stored uncompressed, as the build's drawing wrote the image's own bytes, in the
    // byte order of the machine it was built for.
    const qint64 bytes = qint64(side) * side * 4;
    if (side <= 0 || !resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() != bytes)
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    std::copy_n(resource.data(), bytes, image.bits());
    return image;
}

QImage pictureAt(const QString& svgResource, int side)
{
    QImage image = preDrawnPicture(svgResource, side);
    return image.isNull() ? drawPicture(svgResource, side) : image;
}

} // namespace huebix
