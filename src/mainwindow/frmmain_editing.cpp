// Colour editing: the scroll bars, Dec/Hex, the value boxes and Set.
#include "mainwindow/frmmain.h"

#include "colour/channeltext.h"
#include "mainwindow/valuebox.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace huebix {

void FrmMain::setScrollBars(int red, int green, int blue)
{
    hsbRed->setValue(red);
    hsbGreen->setValue(green);
    hsbBlue->setValue(blue);
}

Rgb FrmMain::scrollBarColour() const
{
    return Rgb{hsbRed->value(), hsbGreen->value(), hsbBlue->value()};
}

void FrmMain::scrollBarChanged()
{
    ClipboardTicks = 0;
    if (ScrollEventsActive)
        UpdateColourDisplay(hsbRed->value(), hsbGreen->value(), hsbBlue->value());
}

void FrmMain::optSetDec_Click()
{
    UpdateColourDisplay(hsbRed->value(), hsbGreen->value(), hsbBlue->value());
}

void FrmMain::optSetHex_Click()
{
    UpdateColourDisplay(hsbRed->value(), hsbGreen->value(), hsbBlue->value());
}

void FrmMain::valueBox_Change()
{
    if (!ValueBoxEventsActive)
        return;
    cmdSetColor->setEnabled(true);
    optSetDec->setEnabled(false);
    optSetHex->setEnabled(false);
}

void FrmMain::valueBox_KeyDownEnter(ValueBox* box)
{
    cmdSetColor_Click();
    box->setSelection(0, static_cast<int>(box->text().size()));
}

void FrmMain::cmdSetColor_Click()
{
    if (optSetDec->isChecked())
        ValidateDecimalValues();
    else
        ValidateHexValues();
}

namespace {

int parseDecimal(const QString& text)
{
    return ParseDecimalChannel(text);
}

int parseHex(const QString& text)
{
    const QString pair = ParseHexChannel(text);
    if (pair == QLatin1String("-1"))
        return -1;
    return pair.toInt(nullptr, 16);
}

} // namespace

void FrmMain::checkValueBoxes(int (*parse)(const QString& text), const QString& message)
{
    const std::array<ValueBox*, 3> boxes{txtSetRed, txtSetGreen, txtSetBlue};
    std::array<int, 3> values{};
    bool valid = true;
    for (size_t i = 0; i < boxes.size() && valid; ++i) {
        values[i] = parse(boxes[i]->text());
        if (values[i] == -1) {
            // Only the first bad box is reported; the colour is left alone.
            valid = false;
            m_services.messages.show(this, message, MessageTitle,
                                     MessageIcon::Exclamation, MessageButtons::Ok);
            boxes[i]->setFocus(Qt::OtherFocusReason);
            boxes[i]->setSelection(0, static_cast<int>(boxes[i]->text().size()));
        }
    }
    if (valid)
        setScrollBars(values[0], values[1], values[2]);
    cmdSetColor->setEnabled(false);
    optSetDec->setEnabled(true);
    optSetHex->setEnabled(true);
}

void FrmMain::ValidateDecimalValues()
{
    checkValueBoxes(parseDecimal, QStringLiteral("The value is not allowed. Only values from 0 to 255 are allowed."));
}

void FrmMain::ValidateHexValues()
{
    checkValueBoxes(parseHex, QStringLiteral("The value is not allowed. Only values from 00 to FF are allowed."));
}

} // namespace huebix
