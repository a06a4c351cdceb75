// SPDX-License-Identifier: GPL-3.0-or-later
// Colour Properties and Find JavaScript Names (colourreports.cpp).
#include "mainwindow/frmmain.h"

#include "mainwindow/colourannouncer.h"
#include "mainwindow/colourreports.h"

namespace huebix {

void FrmMain::showColourProperties()
{
    const int mark = m_document.selectedMark();
    const QString before = m_document.name(mark);
    m_reports->showColourProperties(this);
    // A name chosen in the report is said as a found name is.
    if (m_document.name(mark) != before)
        m_announcer->nameShown();
}

void FrmMain::findJavaScriptNames()
{
    m_reports->findJavaScriptNames();
    m_announcer->nameShown();
}

} // namespace huebix
