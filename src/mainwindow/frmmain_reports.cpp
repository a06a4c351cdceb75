// SPDX-License-Identifier: GPL-3.0-or-later
// Colour Properties and Find JavaScript Names (colourreports.cpp).
#include "mainwindow/frmmain.h"

#include "mainwindow/colourreports.h"

namespace huebix {

void FrmMain::showColourProperties()
{
    m_reports->showColourProperties(this);
}

void FrmMain::findJavaScriptNames()
{
    m_reports->findJavaScriptNames();
}

} // namespace huebix
