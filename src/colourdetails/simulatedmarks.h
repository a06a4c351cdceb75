// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"
#include "palette/palettestate.h"

#include <QWidget>

namespace huebix {

// Six swatches in a row, one for each mark as a colour-vision deficiency shows it, each
// with its mark's number. A Tab stop, so a screen reader reaches the row; its accessible
// name is the row's verdict, its description the simulated colours.
class SimulatedMarks : public QWidget {
    Q_OBJECT
public:
    explicit SimulatedMarks(QWidget* parent);

    // Shows these colours; repaints only when one of them changed.
    void setColours(const MarkColourTable& colours);
    const MarkColourTable& colours() const { return m_colours; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect swatchRect(int mark) const;

    MarkColourTable m_colours{};
};

} // namespace huebix
