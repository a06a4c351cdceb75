// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/marksrow.h"

#include "colour/channeltext.h"
#include "colour/referencetables.h"
#include "mainwindow/colourannouncer.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/mainlayout.h"
#include "mainwindow/textfit.h"
#include "mainwindow/unexpectederror.h"
#include "mainwindow/valuebox.h"
#include "platform/fixedpalette.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

namespace huebix {

using namespace mainlayout;

namespace {
// Light yellow (lemonchiffon) marks a named mark whose colour changed since it was named.
constexpr qint32 NameHighlight = 13499135;
// The sample container's grey.
const QColor ContainerGrey(0xC0, 0xC0, 0xC0);

// The W, F and J marks in words, as a screen reader says them.
QString spokenPropertyMarks(const QString& marks)
{
    QStringList words;
    if (marks.contains(QLatin1Char('W')))
        words << QStringLiteral("websafe");
    if (marks.contains(QLatin1Char('F')))
        words << QStringLiteral("failsafe");
    if (marks.contains(QLatin1Char('J')))
        words << QStringLiteral("JavaScript colour");
    return words.isEmpty() ? QStringLiteral("not websafe, failsafe or JavaScript") : words.join(QStringLiteral(", "));
}
} // namespace

MarksRow::MarksRow(QWidget* area)
    : QObject(area)
{
    setObjectName(QStringLiteral("marksRow"));
    m_markGroup = new QButtonGroup(this);
    m_markGroup->setExclusive(true);

    picSampleContainer = new QFrame(area);
    picSampleContainer->setObjectName(QStringLiteral("picSampleContainer"));
    picSampleContainer->setGeometry(Margin, ContainerTop, 256 * 3, ContainerHeight);
    fillWithLightPalette(picSampleContainer, ContainerGrey);
    picSampleContainer->setEnabled(false);

    for (int i = 0; i < MarkCount; ++i) {
        const auto m = static_cast<size_t>(i);
        const int left = Margin + i * ColumnWidth;
        auto* name = new NameBox(area);
        setArrayName(name, "txtName", i);
        name->setGeometry(left + 4, NameTop, ColumnWidth - 8, 22);
        name->setToolTip(QStringLiteral("Click and type a colour name"));
        // "Not JavaScript colour" is wider still; fitting it would widen the whole window at the
        // usual font, so the box shows that rare text a little smaller instead (NameBox).
        name->setProperty(FitTextsProperty, QStringList{QStringLiteral("Type a colour name")});
        name->setAccessibleName(QStringLiteral("Name of colour mark %1").arg(i + 1));
        txtName[m] = name;
        setNameBackground(i, WhiteColourLong);

        auto* option = new QRadioButton(area);
        setArrayName(option, "optColor", i);
        option->setGeometry(left + ColumnWidth / 2 - 8, OptionTop, 20, 20);
        option->setToolTip(QStringLiteral("Click here to select this colour mark"));
        m_markGroup->addButton(option, i);
        optColor[m] = option;

        auto* sample = new ColourSample(picSampleContainer);
        setArrayName(sample, "picSample", i);
        sample->setGeometry(i * ColumnWidth + 4, 4, ColumnWidth - 8, ContainerHeight - 8);
        sample->setAccessibleName(QStringLiteral("Colour of mark %1").arg(i + 1));
        sample->setEnabled(false);
        picSample[m] = sample;

        auto* prop = new QLabel(area);
        setArrayName(prop, "lblColorProp", i);
        prop->setGeometry(left, PropertyTop, ColumnWidth, 18);
        prop->setAlignment(Qt::AlignCenter);
        prop->setProperty(FitTextsProperty, QStringList{QStringLiteral("WFJ")});
        prop->setTextFormat(Qt::PlainText);
        // A screen reader reads the properties themselves; the heading is the description.
        prop->setAccessibleDescription(QStringLiteral("Properties of colour mark %1").arg(i + 1));
        lblColorProp[m] = prop;
    }

    for (int i = 0; i < MarkCount; ++i)
        nameOption(i);

    connect(m_markGroup, &QButtonGroup::idToggled, this, guarded([this](int id, bool on) {
        if (on)
            emit markSelected(id);
    }));
    for (int i = 0; i < MarkCount; ++i) {
        NameBox* box = txtName[static_cast<size_t>(i)];
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString&) { nameEdited(i); });
        connect(box, &NameBox::clicked, this, guarded([this, i] {
            if (m_selectNameOnClick)
                selectWholeName(i);
            m_selectNameOnClick = false;
        }));
        connect(box, &NameBox::doubleClicked, this, guarded([this, i] { selectWholeName(i); }));
        connect(box, &NameBox::gotFocus, this, guarded([this, i](bool byTab) {
            emit nameEditStarted(i);
            if (byTab)
                selectWholeName(i);
        }));
        connect(box, &NameBox::lostFocus, this, guarded([this, i] {
            m_selectNameOnClick = true;
            emit nameEditFinished(i);
        }));
        connect(box, &QLineEdit::returnPressed, this, guarded([this, i] {
            emit nameEditFinished(i);
            emit nameEditStarted(i);
        }));
    }
}

QString MarksRow::name(int mark) const
{
    return txtName.at(static_cast<size_t>(mark))->text();
}

MarkNameTable MarksRow::names() const
{
    MarkNameTable names;
    for (int i = 0; i < MarkCount; ++i)
        names[static_cast<size_t>(i)] = name(i);
    return names;
}

void MarksRow::showName(int mark, const QString& name)
{
    txtName.at(static_cast<size_t>(mark))->setName(name);
}

void MarksRow::enterName(int mark, const QString& name)
{
    NameBox* box = txtName.at(static_cast<size_t>(mark));
    box->setText(name);
    box->setCursorPosition(static_cast<int>(name.size()));
}

void MarksRow::writeJavaScriptNames(const MarkColourTable& colours)
{
    {
        const QScopedValueRollback<bool> writing(m_writingJavaScriptNames, true);
        for (int i = 0; i < MarkCount; ++i) {
            const int k = findJavaScriptColour(colourLong(colours[static_cast<size_t>(i)]));
            if (k != -1) {
                const QString javaScriptName = preferredJavaScriptName(k);
                if (name(i) != javaScriptName)
                    enterName(i, javaScriptName);
            } else {
                txtName[static_cast<size_t>(i)]->setText(NotJavaScriptColour);
            }
        }
    }
    clearNameHighlights();
}

void MarksRow::clearNameHighlights()
{
    for (int i = 0; i < MarkCount; ++i)
        setNameBackground(i, WhiteColourLong);
}

void MarksRow::restoreNames(const MarkNameTable& names)
{
    const QScopedValueRollback<bool> exactly(m_writingJavaScriptNames, true);
    for (int i = 0; i < MarkCount; ++i) {
        const QString& wanted = names[static_cast<size_t>(i)];
        if (name(i) != wanted)
            txtName[static_cast<size_t>(i)]->setText(wanted);
    }
}

void MarksRow::setNameHighlighted(int mark, bool highlighted)
{
    setNameBackground(mark, highlighted ? NameHighlight : WhiteColourLong);
}

void MarksRow::noteColourEdited(int mark)
{
    const QString shown = name(mark);
    if (shown == TypeAColourName || nameBackground(mark) == NameHighlight || !m_highlightingActive)
        return;
    if (shown != NotJavaScriptColour)
        setNameBackground(mark, NameHighlight);
    for (NameBox* box : txtName) {
        if (box->text() == NotJavaScriptColour)
            box->setText(TypeAColourName);
    }
}

bool MarksRow::isNameHighlighted(int mark) const
{
    return nameBackground(mark) == NameHighlight;
}

qint32 MarksRow::sampleColour(int mark) const
{
    return picSample.at(static_cast<size_t>(mark))->backColor();
}

void MarksRow::setSampleColour(int mark, qint32 colour)
{
    picSample.at(static_cast<size_t>(mark))->setBackColor(colour);
    nameOption(mark);
}

void MarksRow::nameOption(int mark)
{
    // "Colour mark 2, sky, #87CEEB": the option a screen reader reaches says the mark's name
    // and colour, as the name box and the sample above it show them.
    QString spoken = QStringLiteral("Colour mark %1").arg(mark + 1);
    const QString markName = spokenMarkName(name(mark));
    if (!markName.isEmpty())
        spoken += QStringLiteral(", ") + markName;
    spoken += QStringLiteral(", ") + spokenCode(splitColourLong(sampleColour(mark)));
    QRadioButton* option = optColor.at(static_cast<size_t>(mark));
    if (option->accessibleName() != spoken)
        option->setAccessibleName(spoken);
}

void MarksRow::selectMark(int mark)
{
    optColor.at(static_cast<size_t>(mark))->setChecked(true);
}

bool MarksRow::isSelected(int mark) const
{
    return optColor.at(static_cast<size_t>(mark))->isChecked();
}

void MarksRow::enablePickOn(int mark, const QString& toolTip)
{
    for (int i = 0; i < MarkCount; ++i) {
        ColourSample* sample = picSample[static_cast<size_t>(i)];
        const bool selected = i == mark;
        sample->setToolTip(selected ? toolTip : QString());
        sample->setEnabled(selected);
    }
}

void MarksRow::setSamplesEnabled(bool enabled)
{
    picSampleContainer->setEnabled(enabled);
}

void MarksRow::refreshPropertyMarks(const MarkColourTable& colours)
{
    for (int i = 0; i < MarkCount; ++i) {
        QLabel* label = lblColorProp[static_cast<size_t>(i)];
        const QString marks = colourPropertyMarks(colourLong(colours[static_cast<size_t>(i)]));
        label->setText(marks);
        // A screen reader says the marks in words, with the mark they belong to.
        const QString spoken = QStringLiteral("Colour mark %1: %2").arg(i + 1).arg(spokenPropertyMarks(marks));
        if (label->accessibleName() != spoken)
            label->setAccessibleName(spoken);
        // The mark's option carries them too, so a screen reader moving through the marks hears
        // each mark's properties with its name and colour.
        QRadioButton* option = optColor.at(static_cast<size_t>(i));
        const QString properties = spokenPropertyMarks(marks);
        if (option->accessibleDescription() != properties)
            option->setAccessibleDescription(properties);
    }
}

QWidget* MarksRow::lastInFocusChain() const
{
    return optColor[MarkCount - 1];
}

double MarksRow::fitNamesToFont()
{
    // A name box first takes the free space of its column, centred in it; what it needs
    // beyond that the whole layout has to give.
    double growth = 1.0;
    for (NameBox* box : txtName) {
        const QRect r = box->geometry();
        const int column = Margin + box->property("index").toInt() * ColumnWidth;
        const QSize need = textFitSize(box);
        const int width = qBound(r.width(), need.width(), ColumnWidth - 2);
        box->setGeometry(column + (ColumnWidth - width) / 2, r.top(), width, r.height());
        growth = std::max(growth, growthToFit(box, need));
    }
    return growth;
}

QList<const QWidget*> MarksRow::nameBoxes() const
{
    return QList<const QWidget*>(txtName.begin(), txtName.end());
}

void MarksRow::nameEdited(int mark)
{
    setNameBackground(mark, WhiteColourLong);
    nameOption(mark);
    NameBox* box = txtName[static_cast<size_t>(mark)];
    // A name set while the user types elsewhere shows its start: with the caret at its end,
    // a name wider than the box would show cut at the left.
    const bool typing = box->window()->focusWidget() == box;
    if (!typing)
        box->setCursorPosition(0);
    emit nameChanged(mark);
    if (m_writingJavaScriptNames)
        return;
    if (box->text() == NotJavaScriptColour) {
        box->setText(TypeAColourName); // runs this handler again for the new text
        return;
    }
    if (typing)
        box->setCursorPosition(static_cast<int>(box->text().size()));
}

void MarksRow::setNameBackground(int mark, qint32 colour)
{
    NameBox* box = txtName[static_cast<size_t>(mark)];
    if (box->property("backColor").toInt() == colour && box->property("backColor").isValid())
        return;
    box->setProperty("backColor", colour);
    const Rgb c = splitColourLong(colour);
    QPalette pal = box->palette();
    const QColor background(c.red, c.green, c.blue);
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, readableTextOn(background));
    box->setPalette(pal);
}

qint32 MarksRow::nameBackground(int mark) const
{
    return txtName[static_cast<size_t>(mark)]->property("backColor").toInt();
}

void MarksRow::selectWholeName(int mark)
{
    NameBox* box = txtName[static_cast<size_t>(mark)];
    box->setSelection(0, static_cast<int>(box->text().size()));
}

} // namespace huebix
