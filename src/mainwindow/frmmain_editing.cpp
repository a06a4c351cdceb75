// SPDX-License-Identifier: GPL-3.0-or-later
// Colour editing: the one way the selected colour changes, through the editing panel.
#include "mainwindow/frmmain.h"

#include "mainwindow/edithistory.h"

#include "mainwindow/editingpanel.h"

namespace huebix {

void FrmMain::setScrollBars(int red, int green, int blue)
{
    const auto step = m_editHistory->steps().gesture();
    m_editing->setColour(Rgb{red, green, blue});
}

Rgb FrmMain::scrollBarColour() const
{
    return m_editing->colour();
}

void FrmMain::radixChanged()
{
    const Rgb c = scrollBarColour();
    updateColourDisplay(c.red, c.green, c.blue);
}

} // namespace huebix
