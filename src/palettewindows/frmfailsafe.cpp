// SPDX-License-Identifier: GPL-3.0-or-later
#include "palettewindows/frmfailsafe.h"

#include "colour/channeltext.h"
#include "colour/referencetables.h"
#include "palettewindows/coloursquaregrid.h"
#include "palettewindows/paletteform.h"
#include "palettewindows/palettelayout.h"
#include "platform/screenfit.h"

#include <utility>

namespace huebix {

FrmFailsafe::FrmFailsafe(ApplyColour applyColour)
    : QWidget(nullptr)
    , m_applyColour(std::move(applyColour))
{
    setUpPaletteForm(this, QStringLiteral("frmFailsafe"), QStringLiteral("Failsafe"),
                     FailsafeClientSize);

    QList<QRect> rects;
    rects.reserve(FailsafeSquareCount);
    for (int i = 0; i < FailsafeSquareCount; ++i)
        rects.append(failsafeSquareRect(i));
    lblFailsafeColor = new ColourSquareGrid(QStringLiteral("lblFailsafeColor"), rects, this);
    lblFailsafeColor->setGeometry(rect());
    lblFailsafeColor->setAccessibleName(QStringLiteral("Failsafe colours"));
    connect(lblFailsafeColor, &ColourSquareGrid::squarePressed, this,
            &FrmFailsafe::applySquareColour);

    load();
    // A screen too small for the squares at their size gets them smaller.
    fitWindowToRoom(this);
}

QRect FrmFailsafe::squareRect(int index) const
{
    return lblFailsafeColor->squareRect(index).translated(lblFailsafeColor->pos());
}

QString FrmFailsafe::squareToolTip(int index) const
{
    return lblFailsafeColor->squareToolTip(index);
}

void FrmFailsafe::load()
{
    const ColourTables& tables = colourTables();
    for (int i = 0; i < FailsafeSquareCount; ++i) {
        const Rgb colour = splitColourLong(tables.failsafeColours[i]);
        lblFailsafeColor->setSquare(i, QColor(colour.red, colour.green, colour.blue),
                                    tables.failsafeCodes[i]);
    }
}

void FrmFailsafe::applySquareColour(int index)
{
    const Rgb colour = splitColourLong(colourTables().failsafeColours[index]);
    if (m_applyColour)
        m_applyColour(colour.red, colour.green, colour.blue);
}

} // namespace huebix
