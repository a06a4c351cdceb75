// The clipboard auto-copy: the code text, the 200 ms timer and the JavaScript-name mode.
#include "mainwindow/frmmain.h"

#include "colour/channeltext.h"
#include "colour/codeformats.h"
#include "colour/referencetables.h"
#include "mainwindow/coloursample.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

namespace huebix {

void FrmMain::CopyColourCode(int red, int green, int blue)
{
    if (CopyJavaScriptNames) {
        const int k = FindJavaScriptColour(ColourLong(red, green, blue));
        lblClipboard->setText(k == -1 ? QString() : PreferredJavaScriptName(k));
        ClipboardTicks = 0;
        return;
    }
    const int format = lstAutocopy->currentRow();
    if (format >= 0 && format < CodeFormatCount)
        lblClipboard->setText(FormatCodeText(format, red, green, blue, m_settings.CustomFormat));
    ClipboardTicks = 0;
}

void FrmMain::RefreshPropertyMarks()
{
    for (int i = 0; i < MarkCount; ++i) {
        const auto m = static_cast<size_t>(i);
        lblColorProp[m]->setText(ColourPropertyMarks(picSample[m]->backColor()));
    }
}

void FrmMain::tmrClip_Timer()
{
    // A drag is one change: it ends when the thumb is let go. Only a write still to come
    // waits for the release; holding the thumb without moving it starts none.
    if (hsbRed->isSliderDown() || hsbGreen->isSliderDown() || hsbBlue->isSliderDown()) {
        if (ClipboardTicks < 3)
            ClipboardTicks = 0;
        return;
    }
    ++ClipboardTicks;
    if (ClipboardTicks == 3) {
        RefreshPropertyMarks();
        PutClipboardText();
    }
    if (ClipboardTicks > 1000000000)
        ClipboardTicks = 0;
}

void FrmMain::PutClipboardText()
{
    try {
        m_services.clipboard.putText(lblClipboard->text());
    } catch (...) {
        // A clipboard that another program holds is simply not updated this time.
    }
}

void FrmMain::lstAutocopy_Click()
{
    NameFlaggingActive = false;
    UpdateColourDisplay(hsbRed->value(), hsbGreen->value(), hsbBlue->value());
    NameFlaggingActive = true;
}

void FrmMain::chkJSNamesOnly_Click()
{
    const Rgb selected = m_palette.MarkColours[static_cast<size_t>(m_palette.SelectedMark)];
    if (chkJSNamesOnly->isChecked()) {
        CopyJavaScriptNames = true;
        m_settings.CurrentFormatIndex = static_cast<qint16>(lstAutocopy->currentRow());
        lstAutocopy->setCurrentRow(-1);
        lstAutocopy->clearSelection();
        lstAutocopy->setEnabled(false);
    } else {
        CopyJavaScriptNames = false;
        lstAutocopy->setEnabled(true);
        lstAutocopy->setCurrentRow(m_settings.CurrentFormatIndex);
    }
    CopyColourCode(selected.red, selected.green, selected.blue);
}

} // namespace huebix
