// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/editingpanel.h"

#include "colour/channeltext.h"
#include "mainwindow/mainlayout.h"
#include "mainwindow/textfit.h"
#include "mainwindow/unexpectederror.h"
#include "mainwindow/valuebox.h"
#include "platform/messageboxservice.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <initializer_list>
#include <utility>

namespace huebix {

using namespace mainlayout;

namespace {

int parseDecimal(const QString& text)
{
    return parseDecimalChannel(text);
}

int parseHex(const QString& text)
{
    const QString pair = parseHexChannel(text);
    if (pair == QLatin1String("-1"))
        return -1;
    return pair.toInt(nullptr, 16);
}

} // namespace

EditingPanel::EditingPanel(MessageBoxService& messages, QWidget* area)
    : QObject(area)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("editingPanel"));
    const auto makeBar = [&](const char* name, const QString& accessible, int top) {
        auto* bar = new QScrollBar(Qt::Horizontal, area);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setGeometry(RightLeft, top, RightWidth, 18);
        bar->setAccessibleName(accessible);
        // As on the platform the design comes from: reached by Tab, Right and Up raise.
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setInvertedControls(false);
        return bar;
    };
    hsbRed = makeBar("hsbRed", QStringLiteral("Red"), LowerTop);
    hsbGreen = makeBar("hsbGreen", QStringLiteral("Green"), LowerTop + 24);
    hsbBlue = makeBar("hsbBlue", QStringLiteral("Blue"), LowerTop + 48);

    frmSet = new QFrame(area);
    frmSet->setObjectName(QStringLiteral("frmSet"));
    frmSet->setFrameShape(QFrame::StyledPanel);
    frmSet->setGeometry(RightLeft, LowerTop + 78, RightWidth, 80);

    optSetDec = new QRadioButton(QStringLiteral("Dec"), frmSet);
    optSetDec->setObjectName(QStringLiteral("optSetDec"));
    optSetDec->setToolTip(QStringLiteral("Click here for decimal colour values"));
    optSetDec->setGeometry(10, 12, 60, 22);
    optSetHex = new QRadioButton(QStringLiteral("Hex"), frmSet);
    optSetHex->setObjectName(QStringLiteral("optSetHex"));
    optSetHex->setToolTip(QStringLiteral("Click here for hexadecimal colour values"));
    optSetHex->setGeometry(10, 44, 60, 22);

    const auto makeBox = [&](const char* name, const QString& tip, const QString& accessible, int left) {
        auto* box = new ValueBox(frmSet);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(tip);
        box->setAccessibleName(accessible);
        box->setGeometry(left, 27, 44, 24);
        box->setProperty(FitTextsProperty, QStringList{QStringLiteral("255"), QStringLiteral("FF")});
        return box;
    };
    txtSetRed = makeBox("txtSetRed", QStringLiteral("Type the red value"), QStringLiteral("Red value"), 78);
    txtSetGreen = makeBox("txtSetGreen", QStringLiteral("Type the green value"), QStringLiteral("Green value"), 128);
    txtSetBlue = makeBox("txtSetBlue", QStringLiteral("Type the blue value"), QStringLiteral("Blue value"), 178);

    cmdSetColor = new QPushButton(QStringLiteral("Set"), frmSet);
    cmdSetColor->setObjectName(QStringLiteral("cmdSetColor"));
    cmdSetColor->setToolTip(QStringLiteral("Click here to change the selected colour according to the values to the left"));
    cmdSetColor->setGeometry(RightWidth - 60, 26, 50, 26);
    cmdSetColor->setEnabled(false);

    for (QScrollBar* bar : {hsbRed, hsbGreen, hsbBlue}) {
        connect(bar, &QScrollBar::valueChanged, this, guarded([this](int) {
            emit barMoved();
            if (m_colourChangesActive)
                emit colourChanged(colour());
        }));
        // The end of a drag that changed the value counts as one more change; a press and
        // release of the thumb without a move changes nothing and writes nothing.
        connect(bar, &QScrollBar::sliderReleased, this, guarded([this] { emit dragFinished(); }));
    }
    for (QRadioButton* option : {optSetDec, optSetHex}) {
        connect(option, &QRadioButton::toggled, this, guarded([this](bool on) {
            if (on)
                emit radixChanged();
        }));
    }
    for (ValueBox* box : {txtSetRed, txtSetGreen, txtSetBlue}) {
        connect(box, &QLineEdit::textChanged, this, guarded([this](const QString&) { valueTyped(); }));
        connect(box, &ValueBox::enterPressed, this, guarded([this, box] {
            applyValues();
            box->setSelection(0, static_cast<int>(box->text().size()));
        }));
        connect(box, &ValueBox::gotFocus, this, guarded([box](bool byTab) {
            if (byTab)
                box->setSelection(0, static_cast<int>(box->text().size()));
        }));
    }
    connect(cmdSetColor, &QPushButton::clicked, this, guarded([this](bool) { applyValues(); }));
}

Rgb EditingPanel::colour() const
{
    return Rgb{hsbRed->value(), hsbGreen->value(), hsbBlue->value()};
}

void EditingPanel::setColour(Rgb colour)
{
    hsbRed->setValue(colour.red);
    hsbGreen->setValue(colour.green);
    hsbBlue->setValue(colour.blue);
}

void EditingPanel::showValues(Rgb colour)
{
    {
        const QScopedValueRollback<bool> showing(m_valueBoxEventsActive, false);
        const bool hex = !optSetDec->isChecked();
        // A drag changes one channel: the other boxes keep their text and are not laid out
        // and painted again.
        for (const auto& [box, channel] :
             {std::pair{txtSetRed, colour.red}, std::pair{txtSetGreen, colour.green}, std::pair{txtSetBlue, colour.blue}}) {
            const QString text = channelText(channel, hex);
            if (box->text() != text)
                box->setText(text);
        }
    }
    cmdSetColor->setEnabled(false);
}

void EditingPanel::chooseDecimal()
{
    optSetDec->setChecked(true);
}

bool EditingPanel::isDragging() const
{
    return hsbRed->isSliderDown() || hsbGreen->isSliderDown() || hsbBlue->isSliderDown();
}

void EditingPanel::focusRed()
{
    hsbRed->setFocus(Qt::OtherFocusReason);
}

void EditingPanel::valueTyped()
{
    if (!m_valueBoxEventsActive)
        return;
    cmdSetColor->setEnabled(true);
    optSetDec->setEnabled(false);
    optSetHex->setEnabled(false);
}

void EditingPanel::applyValues()
{
    if (optSetDec->isChecked())
        checkValueBoxes(parseDecimal, QStringLiteral("The value is not allowed. Only values from 0 to 255 are allowed."));
    else
        checkValueBoxes(parseHex, QStringLiteral("The value is not allowed. Only values from 00 to FF are allowed."));
}

void EditingPanel::checkValueBoxes(int (*parse)(const QString& text), const QString& message)
{
    const std::array<ValueBox*, 3> boxes{txtSetRed, txtSetGreen, txtSetBlue};
    std::array<int, 3> values{};
    bool valid = true;
    for (size_t i = 0; i < boxes.size() && valid; ++i) {
        values[i] = parse(boxes[i]->text());
        if (values[i] == -1) {
            // Only the first bad box is reported; the colour is left alone.
            valid = false;
            m_messages.show(hsbRed->window(), message, MessageTitle, MessageIcon::Exclamation,
                            MessageButtons::Ok);
            boxes[i]->setFocus(Qt::OtherFocusReason);
            boxes[i]->setSelection(0, static_cast<int>(boxes[i]->text().size()));
        }
    }
    if (valid) {
        emit setStarted();
        setColour(Rgb{values[0], values[1], values[2]});
        emit setFinished();
    }
    cmdSetColor->setEnabled(false);
    optSetDec->setEnabled(true);
    optSetHex->setEnabled(true);
}

} // namespace huebix
