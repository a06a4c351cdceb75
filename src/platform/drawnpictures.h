// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

class QSvgRenderer;

namespace huebix {

// The sides, in device pixels, at which the toolbar pictures are drawn when the program is
// built: 16 x 16 at a pixel ratio of 1 and 2. Other ratios draw at start-up.
constexpr int PreDrawnSides[] = {16, 32};

// A picture drawn square at side x side device pixels, premultiplied ARGB: the one
// drawing used both when the program is built and at start-up, so both give the same pixels.
QImage drawPicture(QSvgRenderer& renderer, int side);

// The resource holding the pixels of svgResource drawn at side pixels when the program
// was built (":/toolbar/new.svg" at 16 gives ":/toolbar/new.svg.16.argb").
QString preDrawnResource(const QString& svgResource, int side);

// The picture drawn when the program was built, or a null image when there is none of
// that side (or it does not have the bytes of one).
QImage preDrawnPicture(const QString& svgResource, int side);

} // namespace huebix
