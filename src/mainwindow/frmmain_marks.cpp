// The palette's marks: reset, fill, the changed test, and Copy/Paste Colour.
#include "mainwindow/frmmain.h"

#include "colour/channeltext.h"
#include "mainwindow/clipboardcopier.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/editingpanel.h"
#include "mainwindow/marksrow.h"
#include "mainwindow/screenpick.h"
#include "mainwindow/valuebox.h"

#include <QAction>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace huebix {

void FrmMain::ResetColourMarks()
{
    huebix::ResetColourMarks(m_palette);
}

bool FrmMain::IsPaletteChanged() const
{
    return huebix::IsPaletteChanged(m_palette, shownNames());
}

void FrmMain::showLoadedMarks(const QString& caption)
{
    for (int i = MarkCount - 1; i >= 0; --i) {
        const auto m = static_cast<size_t>(i);
        m_marks->setSampleColour(i, ColourLong(m_palette.LoadedColours[m]));
        m_palette.SavedNames[m] = m_palette.LoadedNames[m];
        m_marks->showName(i, m_palette.LoadedNames[m]);
        m_palette.MarkColours[m] = m_palette.LoadedColours[m];
        m_palette.SavedColours[m] = m_palette.LoadedColours[m];
    }
    const Rgb first = m_palette.MarkColours[0];
    setScrollBars(first.red, first.green, first.blue);
    m_marks->selectMark(0);
    m_palette.SelectedMark = 0;
    UpdateColourDisplay(first.red, first.green, first.blue);
    m_marks->refreshPropertyMarks();
    m_marks->clearNameHighlights();
    setWindowTitle(caption);
}

void FrmMain::FillColourMarks(const QString& caption)
{
    {
        const auto colourChanges = m_editing->suspendColourChanges();
        const auto noHighlights = m_marks->suspendNameHighlights();
        showLoadedMarks(caption);
        m_editing->chooseDecimal();
        m_marks->enablePickOn(0, m_screenPick->sampleToolTip());
    }
    m_copier->restartCount();
    m_editing->focusRed();
}

void FrmMain::mnuEditCopyColor_Click()
{
    m_palette.CopiedColour = m_palette.MarkColours[static_cast<size_t>(m_palette.SelectedMark)];
    mnuEditPasteColor->setEnabled(true);
    m_toolbarButtons[7]->setEnabled(true);
    m_toolbarButtons[7]->setToolTip(QStringLiteral("Paste Colour To Selected Colour Mark (F3)"));
}

void FrmMain::mnuEditPasteColor_Click()
{
    const Rgb c = m_palette.CopiedColour;
    setScrollBars(c.red, c.green, c.blue);
}

} // namespace huebix
