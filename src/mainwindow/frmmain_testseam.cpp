// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's test seam: what tests step by hand and read back.
#include "mainwindow/frmmain.h"

#include "mainwindow/clipboardcopier.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/edithistory.h"
#include "mainwindow/frmhistory.h"
#include "mainwindow/screenpick.h"

namespace huebix {

void FrmMain::TestSeam::tickClipboard()
{
    m_window.m_copier->tick();
}

void FrmMain::TestSeam::activate()
{
    m_window.formActivated();
}

void FrmMain::TestSeam::deactivate()
{
    m_window.formDeactivated();
}

void FrmMain::TestSeam::clickColourBar(int cell)
{
    m_window.colourBarClicked(cell);
}

void FrmMain::TestSeam::fillColourMarks(const QString& fileName)
{
    m_window.fillColourMarks(fileName);
}

int FrmMain::TestSeam::clipboardTicks() const
{
    return m_window.m_copier->ticks();
}

bool FrmMain::TestSeam::copiesJavaScriptNames() const
{
    return m_window.m_copier->copiesJavaScriptNames();
}

const std::array<Rgb, 256>& FrmMain::TestSeam::colourBar() const
{
    return m_window.lblColorBar->cells();
}

PaletteHistory& FrmMain::TestSeam::history()
{
    return m_window.m_editHistory->steps();
}

FrmHistory* FrmMain::TestSeam::historyWindow() const
{
    return m_window.m_editHistory->window();
}

Rgb FrmMain::TestSeam::pickColour() const
{
    return m_window.m_screenPick->lastColour();
}

} // namespace huebix
