#include "palettewindows/frmfailsafe.h"

#include "colour/channeltext.h"
#include "colour/referencetables.h"
#include "palettewindows/coloursquaregrid.h"
#include "palettewindows/paletteform.h"
#include "palettewindows/palettelayout.h"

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
            &FrmFailsafe::lblFailsafeColor_MouseDown);

    Form_Load();
}

QRect FrmFailsafe::squareRect(int index) const
{
    return lblFailsafeColor->squareRect(index).translated(lblFailsafeColor->pos());
}

QString FrmFailsafe::squareToolTip(int index) const
{
    return lblFailsafeColor->squareToolTip(index);
}

void FrmFailsafe::Form_Load()
{
    const ColourTables& tables = colourTables();
    for (int i = 0; i < FailsafeSquareCount; ++i) {
        const Rgb colour = SplitColourLong(tables.FailsafeColours[i]);
        lblFailsafeColor->setSquare(i, QColor(colour.red, colour.green, colour.blue),
                                    tables.FailsafeCodes[i]);
    }
}

void FrmFailsafe::lblFailsafeColor_MouseDown(int index)
{
    const Rgb colour = SplitColourLong(colourTables().FailsafeColours[index]);
    if (m_applyColour)
        m_applyColour(colour.red, colour.green, colour.blue);
}

} // namespace huebix
