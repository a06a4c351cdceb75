// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drawnpictures.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <algorithm>

namespace huebix {

QImage drawPicture(QSvgRenderer& renderer, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QString preDrawnResource(const QString& svgResource, int side)
{
    return svgResource + QStringLiteral(".%1.argb").arg(side);
}

QImage preDrawnPicture(const QString& svgResource, int side)
{
    if (std::find(std::begin(PreDrawnSides), std::end(PreDrawnSides), side) == std::end(PreDrawnSides))
        return {};
    const QResource resource(preDrawnResource(svgResource, side));
    // Stored uncompressed, as the build's drawing wrote the image's own bytes, in the
    // byte order of the machine it was built for.
    const qint64 bytes = qint64(side) * side * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() != bytes)
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    std::copy_n(resource.data(), bytes, image.bits());
    return image;
}

} // namespace huebix
