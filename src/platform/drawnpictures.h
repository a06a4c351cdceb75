// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace huebix {

// The sides, in device pixels, at which the toolbar pictures are drawn when the program is
// built: 16 x 16 at a pixel ratio of 1 and 2. Other ratios draw at run time.
constexpr int PreDrawnToolbarSides[] = {16, 32};
// The sides of the window icon, drawn when the program is built.
constexpr int ApplicationIconSides[] = {16, 24, 32, 48};

// An SVG picture (a file or a resource) drawn square at side x side device pixels,
// premultiplied ARGB, through Qt's SVG image plugin, so Qt SVG is loaded only when a picture
// is drawn rather than at every start. The one drawing used both when the program is built
// and at run time, so both give the same pixels; a null image when the picture cannot be read.
QImage drawPicture(const QString& svgFile, int side);

// The same drawing of an SVG picture held in memory.
QImage drawPictureData(const QByteArray& svg, int side);

// The resource holding the pixels of svgResource drawn at side pixels when the program
// was built (":/toolbar/new.svg" at 16 gives ":/toolbar/new.svg.16.argb").
QString preDrawnResource(const QString& svgResource, int side);

// The picture drawn when the program was built, or a null image when there is none of
// that side (or it does not have the bytes of one).
QImage preDrawnPicture(const QString& svgResource, int side);

// The picture at side pixels: the one drawn when the program was built, or else drawn now;
// a null image when it can be neither.
QImage pictureAt(const QString& svgResource, int side);

} // namespace huebix
