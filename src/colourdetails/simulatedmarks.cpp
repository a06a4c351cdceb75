// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourdetails/simulatedmarks.h"

#include "colour/colourspaces.h"
#include "colour/detailtexts.h"

#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace huebix {

namespace {

constexpr int Gap = 4;

int swatchSide(const QWidget* w)
{
    return w->fontMetrics().height() + 6;
}

} // namespace

SimulatedMarks::SimulatedMarks(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SimulatedMarks::setColours(const MarkColourTable& colours)
{
    if (colours == m_colours)
        return;
    m_colours = colours;
    QStringList parts;
    for (int mark = 0; mark < MarkCount; ++mark)
        parts << QStringLiteral("mark %1 %2").arg(mark + 1).arg(cssHexText(m_colours[static_cast<size_t>(mark)]));
    setAccessibleDescription(parts.join(QStringLiteral(", ")));
    update();
}

QSize SimulatedMarks::sizeHint() const
{
    const int side = swatchSide(this);
    return {MarkCount * side + (MarkCount - 1) * Gap + 4, side + 4};
}

QRect SimulatedMarks::swatchRect(int mark) const
{
    const int side = swatchSide(this);
    return {2 + mark * (side + Gap), 2, side, side};
}

void SimulatedMarks::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int mark = 0; mark < MarkCount; ++mark) {
        const Rgb c = m_colours[static_cast<size_t>(mark)];
        const QRect r = swatchRect(mark);
        painter.fillRect(r, QColor(c.red, c.green, c.blue));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        // The number in black or white, whichever stands out more on the swatch.
        const bool dark = contrastRatio(c, Rgb{0, 0, 0}) < contrastRatio(c, Rgb{255, 255, 255});
        painter.setPen(dark ? Qt::white : Qt::black);
        painter.drawText(r, Qt::AlignCenter, QString::number(mark + 1));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace huebix
