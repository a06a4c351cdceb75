// The selected colour's display, the colour bar, mark selection and the name boxes.
#include "mainwindow/frmmain.h"

#include "colour/channeltext.h"
#include "colourdetails/colourdetailsopener.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/valuebox.h"
#include "platform/fixedpalette.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace huebix {

namespace {
// Light yellow (lemonchiffon) marks a named mark whose colour changed since it was named.
constexpr qint32 NameHighlight = 13499135;
} // namespace

void FrmMain::UpdateColourDisplay(int red, int green, int blue)
{
    const auto s = static_cast<size_t>(m_palette.SelectedMark);
    picSample[s]->setBackColor(ColourLong(red, green, blue));
    m_palette.MarkColours[s] = Rgb{red, green, blue};

    ValueBoxEventsActive = false;
    const bool hex = !optSetDec->isChecked();
    // A drag changes one channel: the other boxes keep their text and are not laid out
    // and painted again.
    setValueBoxText(txtSetRed, ChannelText(red, hex));
    setValueBoxText(txtSetGreen, ChannelText(green, hex));
    setValueBoxText(txtSetBlue, ChannelText(blue, hex));
    ValueBoxEventsActive = true;
    cmdSetColor->setEnabled(false);

    // The bar runs from the darkest colour of this shade through the colour itself to white.
    const int m = std::min({red, green, blue});
    for (int i = 0; i < 256; ++i) {
        const int d = i - m;
        ColourBar_[static_cast<size_t>(i)] =
            Rgb{std::min(red + d, 255), std::min(green + d, 255), std::min(blue + d, 255)};
    }
    lblColorBar->setCells(ColourBar_);

    CopyColourCode(red, green, blue);

    const int mark = m_palette.SelectedMark;
    const QString name = txtName[s]->text();
    if (name != TypeAColourName && nameBackground(mark) != NameHighlight && NameFlaggingActive) {
        if (name != NotJavaScriptColour)
            setNameBackground(mark, NameHighlight);
        for (int k = 0; k < MarkCount; ++k) {
            if (txtName[static_cast<size_t>(k)]->text() == NotJavaScriptColour)
                txtName[static_cast<size_t>(k)]->setText(TypeAColourName);
        }
    }
    // The Colour Details window follows in the same event.
    m_colourDetails->refresh();
}

void FrmMain::setValueBoxText(ValueBox* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

void FrmMain::lblColorBar_Click(int index)
{
    // Read before setting: every set refreshes the display and rewrites the bar.
    const Rgb c = ColourBar_.at(static_cast<size_t>(index));
    setScrollBars(c.red, c.green, c.blue);
}

void FrmMain::optColor_Click(int index)
{
    NameFlaggingActive = false;
    ScrollEventsActive = false;
    m_palette.SelectedMark = static_cast<qint16>(index);
    const Rgb c = m_palette.MarkColours[static_cast<size_t>(index)];
    setScrollBars(c.red, c.green, c.blue);
    for (int i = 0; i < MarkCount; ++i) {
        ColourSample* sample = picSample[static_cast<size_t>(i)];
        const bool selected = i == index;
        sample->setToolTip(selected ? pickToolTip() : QString());
        sample->setEnabled(selected);
    }
    ScrollEventsActive = true;
    UpdateColourDisplay(hsbRed->value(), hsbGreen->value(), hsbBlue->value());
    NameFlaggingActive = true;
}

void FrmMain::setNameBackground(int index, qint32 colour)
{
    NameBox* box = txtName[static_cast<size_t>(index)];
    if (box->property("backColor").toInt() == colour && box->property("backColor").isValid())
        return;
    box->setProperty("backColor", colour);
    const Rgb c = SplitColourLong(colour);
    QPalette pal = box->palette();
    const QColor background(c.red, c.green, c.blue);
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, readableTextOn(background));
    box->setPalette(pal);
}

qint32 FrmMain::nameBackground(int index) const
{
    return txtName[static_cast<size_t>(index)]->property("backColor").toInt();
}

void FrmMain::txtName_Change(int index)
{
    setNameBackground(index, WhiteColourLong);
    NameBox* box = txtName[static_cast<size_t>(index)];
    // A name set while the user types elsewhere shows its start: with the caret at its end,
    // a name wider than the box would show cut at the left.
    const bool typing = box->window()->focusWidget() == box;
    if (!typing)
        box->setCursorPosition(0);
    m_colourDetails->refresh();
    if (FindWritingNames)
        return;
    if (box->text() == NotJavaScriptColour) {
        box->setText(TypeAColourName); // runs this handler again for the new text
        return;
    }
    if (typing)
        box->setCursorPosition(static_cast<int>(box->text().size()));
}

void FrmMain::txtName_Click(int index)
{
    if (SelectNameOnClick) {
        NameBox* box = txtName[static_cast<size_t>(index)];
        box->setSelection(0, static_cast<int>(box->text().size()));
    }
    SelectNameOnClick = false;
}

void FrmMain::txtName_DblClick(int index)
{
    NameBox* box = txtName[static_cast<size_t>(index)];
    box->setSelection(0, static_cast<int>(box->text().size()));
}

void FrmMain::txtName_GotFocus(int index, bool byTab)
{
    if (byTab)
        txtName_DblClick(index);
}

void FrmMain::txtName_LostFocus(int)
{
    SelectNameOnClick = true;
}

MarkNameTable FrmMain::shownNames() const
{
    MarkNameTable names;
    for (int i = 0; i < MarkCount; ++i)
        names[static_cast<size_t>(i)] = txtName[static_cast<size_t>(i)]->text();
    return names;
}

} // namespace huebix
