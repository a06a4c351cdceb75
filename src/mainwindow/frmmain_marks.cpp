// SPDX-License-Identifier: GPL-3.0-or-later
// The palette's marks: reset, fill, the changed test, and Copy/Paste Colour.
#include "mainwindow/frmmain.h"

#include "colour/channeltext.h"
#include "mainwindow/clipboardcopier.h"
#include "mainwindow/colourannouncer.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/editingpanel.h"
#include "mainwindow/marksrow.h"
#include "mainwindow/screenpick.h"
#include "mainwindow/valuebox.h"

#include <QAction>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace huebix {

void FrmMain::resetColourMarks()
{
    huebix::resetColourMarks(m_palette);
}

bool FrmMain::isPaletteChanged() const
{
    return huebix::isPaletteChanged(m_palette, shownNames());
}

void FrmMain::showLoadedMarks(const QString& fileName)
{
    for (int i = MarkCount - 1; i >= 0; --i) {
        const auto m = static_cast<size_t>(i);
        m_marks->setSampleColour(i, colourLong(m_palette.loadedColours[m]));
        m_palette.savedNames[m] = m_palette.loadedNames[m];
        m_marks->showName(i, m_palette.loadedNames[m]);
        m_palette.markColours[m] = m_palette.loadedColours[m];
        m_palette.savedColours[m] = m_palette.loadedColours[m];
    }
    const Rgb first = m_palette.markColours[0];
    setScrollBars(first.red, first.green, first.blue);
    // Selecting another mark shows its colour (selectMark); only the mark already selected
    // is shown here, so the display is refreshed once.
    const bool shownBySelecting = !m_marks->isSelected(0);
    m_marks->selectMark(0);
    m_palette.selectedMark = 0;
    if (!shownBySelecting)
        updateColourDisplay(first.red, first.green, first.blue);
    m_marks->refreshPropertyMarks();
    m_marks->clearNameHighlights();
    showPaletteName(fileName);
}

void FrmMain::fillColourMarks(const QString& fileName)
{
    m_announcer->restart();
    {
        const auto colourChanges = m_editing->suspendColourChanges();
        const auto noHighlights = m_marks->suspendNameHighlights();
        showLoadedMarks(fileName);
        m_editing->chooseDecimal();
        m_marks->enablePickOn(0, m_screenPick->sampleToolTip());
    }
    m_copier->restartCount();
    m_editing->focusRed();
}

void FrmMain::showPaletteName(const QString& fileName)
{
    m_paletteIsNew = fileName.isEmpty();
    setWindowTitle(QStringLiteral("Huebix - ") + (m_paletteIsNew ? QStringLiteral("New palette") : fileName));
}

void FrmMain::copyColour()
{
    m_palette.copiedColour = m_palette.markColours[static_cast<size_t>(m_palette.selectedMark)];
    mnuEditPasteColor->setEnabled(true);
    btnPasteColor->setEnabled(true);
    btnPasteColor->setToolTip(QStringLiteral("Paste Colour To Selected Colour Mark (F3)"));
}

void FrmMain::pasteColour()
{
    const Rgb c = m_palette.copiedColour;
    setScrollBars(c.red, c.green, c.blue);
}

} // namespace huebix
