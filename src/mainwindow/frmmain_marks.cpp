// The palette's marks: reset, fill, the changed test, and Copy/Paste Colour.
#include "mainwindow/frmmain.h"

#include "colour/channeltext.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/valuebox.h"

#include <QAction>
#include <QRadioButton>
#include <QScrollBar>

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
        picSample[m]->setBackColor(ColourLong(m_palette.LoadedColours[m]));
        m_palette.SavedNames[m] = m_palette.LoadedNames[m];
        txtName[m]->setName(m_palette.LoadedNames[m]);
        m_palette.MarkColours[m] = m_palette.LoadedColours[m];
        m_palette.SavedColours[m] = m_palette.LoadedColours[m];
    }
    const Rgb first = m_palette.MarkColours[0];
    setScrollBars(first.red, first.green, first.blue);
    optColor[0]->setChecked(true);
    m_palette.SelectedMark = 0;
    UpdateColourDisplay(first.red, first.green, first.blue);
    RefreshPropertyMarks();
    for (int i = 0; i < MarkCount; ++i)
        setNameBackground(i, WhiteColourLong);
    setWindowTitle(caption);
}

void FrmMain::FillColourMarks(const QString& caption)
{
    ScrollEventsActive = false;
    NameFlaggingActive = false;
    showLoadedMarks(caption);
    optSetDec->setChecked(true);
    for (int i = 1; i < MarkCount; ++i) {
        picSample[static_cast<size_t>(i)]->setEnabled(false);
        picSample[static_cast<size_t>(i)]->setToolTip(QString());
    }
    picSample[0]->setEnabled(true);
    picSample[0]->setToolTip(pickToolTip());
    ScrollEventsActive = true;
    NameFlaggingActive = true;
    ClipboardTicks = 0;
    hsbRed->setFocus(Qt::OtherFocusReason);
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
