// SPDX-License-Identifier: GPL-3.0-or-later
#include "palettewindows/frmwebsafe.h"

#include "colour/channeltext.h"
#include "colour/referencetables.h"
#include "palettewindows/coloursquaregrid.h"
#include "palettewindows/paletteform.h"
#include "palettewindows/palettelayout.h"
#include "platform/screenfit.h"

#include <utility>

namespace huebix {

FrmWebsafe::FrmWebsafe(ApplyColour applyColour)
    : QWidget(nullptr)
    , m_applyColour(std::move(applyColour))
{
    setUpPaletteForm(this, QStringLiteral("frmWebsafe"), QStringLiteral("Websafe"),
                     WebsafeClientSize);

    QList<QRect> rects;
    rects.reserve(WebsafeSquareCount);
    for (int i = 0; i < WebsafeSquareCount; ++i)
        rects.append(websafeSquareRect(i));
    lblWebsafeColor = new ColourSquareGrid(QStringLiteral("lblWebsafeColor"), rects, this);
    lblWebsafeColor->setGeometry(rect());
    lblWebsafeColor->setAccessibleName(QStringLiteral("Websafe colours"));
    connect(lblWebsafeColor, &ColourSquareGrid::squarePressed, this,
            &FrmWebsafe::applySquareColour);

    load();
    // A screen too small for the squares at their size gets them smaller.
    fitWindowToRoom(this);
}

QRect FrmWebsafe::squareRect(int index) const
{
    return lblWebsafeColor->squareRect(index).translated(lblWebsafeColor->pos());
}

QString FrmWebsafe::squareToolTip(int index) const
{
    return lblWebsafeColor->squareToolTip(index);
}

void FrmWebsafe::load()
{
    const ColourTables& tables = colourTables();
    const auto& hex = hexPairs();
    for (int i = 0; i < WebsafeSquareCount; ++i) {
        const Rgb& entry = tables.websafeChannels[i];
        lblWebsafeColor->setSquare(
            i, QColor(entry.red, entry.green, entry.blue),
            QLatin1Char('#') + hex[entry.red] + hex[entry.green] + hex[entry.blue]);
    }
}

void FrmWebsafe::applySquareColour(int index)
{
    // The colour comes from the table by the square's position, not from the painted square.
    const Rgb& entry = colourTables().websafeChannels[index];
    if (m_applyColour)
        m_applyColour(entry.red, entry.green, entry.blue);
}

} // namespace huebix
