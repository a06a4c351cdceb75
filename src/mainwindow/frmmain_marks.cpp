// SPDX-License-Identifier: GPL-3.0-or-later
// The palette's marks: reset, fill, the changed test, and Copy/Paste Colour.
#include "mainwindow/frmmain.h"

#include "mainwindow/edithistory.h"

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
    m_document.resetToDefaults();
}

bool FrmMain::isPaletteChanged() const
{
    return m_document.isChanged();
}

void FrmMain::showLoadedMarks(const QString& fileName, bool unsaved)
{
    // The samples and name boxes follow the document as it takes the loaded marks.
    m_document.fillFromLoaded(unsaved);
    // The controls show the whole document: at start-up they are new, and a fill of the marks
    // the document already holds signals nothing.
    for (int i = MarkCount - 1; i >= 0; --i) {
        m_marks->setSampleColour(i, colourLong(m_document.colour(i)));
        if (m_marks->name(i) != m_document.name(i))
            m_marks->showName(i, m_document.name(i));
    }
    const Rgb first = m_document.colour(0);
    setScrollBars(first.red, first.green, first.blue);
    // Selecting another mark shows its colour (selectMark); only the mark already selected
    // is shown here, so the display is refreshed once.
    const bool shownBySelecting = !m_marks->isSelected(0);
    m_marks->selectMark(0);
    if (!shownBySelecting)
        updateColourDisplay(first.red, first.green, first.blue);
    m_marks->refreshPropertyMarks(m_document.colours());
    m_marks->clearNameHighlights();
    showPaletteName(fileName);
}

void FrmMain::fillColourMarks(const QString& fileName, bool unsaved)
{
    m_announcer->restart();
    {
        const auto colourChanges = m_editing->suspendColourChanges();
        const auto noHighlights = m_marks->suspendNameHighlights();
        showLoadedMarks(fileName, unsaved);
        m_editing->chooseDecimal();
        m_marks->enablePickOn(0, m_screenPick->sampleToolTip());
    }
    m_copier->restartCount();
    m_editing->focusRed();
    // A palette filled afresh starts a new history; one never saved has no unchanged state.
    m_editHistory->steps().clear();
    if (unsaved)
        m_editHistory->steps().resetClean();
}

void FrmMain::showPaletteName(const QString& fileName)
{
    m_document.setUntitled(fileName.isEmpty());
    setWindowTitle(QStringLiteral("Huebix - ") + (fileName.isEmpty() ? QStringLiteral("New palette") : fileName));
}

void FrmMain::copyColour()
{
    m_document.setCopiedColour(m_document.selectedColour());
    mnuEditPasteColor->setEnabled(true);
    mnuEditPasteColor->setToolTip(commandToolTip(mnuEditPasteColor));
}

void FrmMain::pasteColour()
{
    const Rgb c = m_document.copiedColour();
    setScrollBars(c.red, c.green, c.blue);
}

void FrmMain::showHistoryStep(const PaletteMarks& marks, int mark)
{
    // Undoing a step selects the mark it changed, as a click on its option does.
    if (m_document.selectedMark() != mark)
        m_marks->selectMark(mark);
    m_marks->restoreNames(marks.names);
    const auto m = static_cast<size_t>(mark);
    const Rgb colour = marks.colours[m];
    if (colour != m_document.colour(mark)) {
        {
            const auto colourChanges = m_editing->suspendColourChanges();
            setScrollBars(colour.red, colour.green, colour.blue);
        }
        const auto noHighlights = m_marks->suspendNameHighlights();
        updateColourDisplay(colour.red, colour.green, colour.blue);
        const QString& name = marks.names[m];
        m_marks->setNameHighlighted(mark, colour != m_document.state().savedColours[m] && name != TypeAColourName
                                              && name != NotJavaScriptColour);
    }
    m_document.setMarks(marks);
}

} // namespace huebix
