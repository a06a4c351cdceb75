// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourdetails/frmcolourdetails.h"

#include "colour/detailtexts.h"
#include "platform/accessibility.h"
#include "platform/clipboardservice.h"

#include <QColor>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace huebix {

namespace {

// The control names of the rows, top to bottom, after their captions.
const std::array<const char*, FrmColourDetails::RowCount> RowNames = {
    "CssHex", "CssRgb", "CssHsl", "Hsv", "CssLab", "CssOklch", "NearestName", "ContrastWhite", "ContrastBlack",
};

const Rgb White{255, 255, 255};
const Rgb Black{0, 0, 0};

const QString SampleText = QStringLiteral("Sample text");

std::array<QString, FrmColourDetails::RowCount> rowTexts(const Rgb& c)
{
    return {cssHexText(c), cssRgbText(c), cssHslText(c), hsvText(c), cssLabText(c),
            cssOklchText(c), nearestNameText(c), contrastText(c, White), contrastText(c, Black)};
}

QTableWidgetItem* readOnlyItem()
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

QString markCaption(const QString& name, int index)
{
    if (name == TypeAColourName || name == NotJavaScriptColour || name.trimmed().isEmpty())
        return QStringLiteral("Mark %1").arg(index + 1);
    return name;
}

const std::array<QString, FrmColourDetails::RowCount>& FrmColourDetails::captions()
{
    static const std::array<QString, RowCount> texts = {
        QStringLiteral("CSS hex"), QStringLiteral("CSS rgb()"), QStringLiteral("CSS hsl()"),
        QStringLiteral("HSV"), QStringLiteral("CSS lab()"), QStringLiteral("CSS oklch()"),
        QStringLiteral("Nearest name"), QStringLiteral("Contrast on white"), QStringLiteral("Contrast on black"),
    };
    return texts;
}

FrmColourDetails::FrmColourDetails(ClipboardService& clipboard, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_clipboard(clipboard)
{
    setObjectName(QStringLiteral("frmColourDetails"));
    // One of the program's own forms: moving between it and the main window is an activation.
    setProperty("huebixForm", true);
    setWindowTitle(QStringLiteral("Colour Details"));
    markAsFrame(this);
    setAttribute(Qt::WA_DeleteOnClose);

    // Wide enough for the longest texts a row can show.
    int fieldWidth = 0;
    for (const char* longest : {"oklch(100.0% 0.0000 360.0)", "lab(100.0 -100.00 -100.00)",
                                "lightgoldenrodyellow, \u0394E 10.0", "21.00:1, AA large text"})
        fieldWidth = std::max(fieldWidth, fontMetrics().horizontalAdvance(QString::fromUtf8(longest)));
    fieldWidth += 16;

    auto* layout = new QVBoxLayout(this);
    auto* rows = new QGridLayout;
    layout->addLayout(rows);
    for (int i = 0; i < RowCount; ++i) {
        const auto r = static_cast<size_t>(i);
        const QString name = QString::fromLatin1(RowNames[r]);
        auto* caption = new QLabel(captions()[r], this);
        caption->setObjectName(QStringLiteral("lbl") + name);
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("txt") + name);
        field->setReadOnly(true);
        field->setAccessibleName(captions()[r]);
        field->setMinimumWidth(fieldWidth);
        caption->setBuddy(field);
        auto* copy = new QPushButton(QStringLiteral("Copy"), this);
        copy->setObjectName(QStringLiteral("cmdCopy") + name);
        copy->setAccessibleName(QStringLiteral("Copy ") + captions()[r]);
        connect(copy, &QPushButton::clicked, this, [this, i] { copyRow(i); });
        rows->addWidget(caption, i, 0);
        rows->addWidget(field, i, 1);
        rows->addWidget(copy, i, 2);
        m_fields[r] = field;
    }

    auto* marksCaption = new QLabel(QStringLiteral("Against the other marks"), this);
    marksCaption->setObjectName(QStringLiteral("lblOtherMarks"));
    layout->addWidget(marksCaption);
    m_marks = new QTableWidget(MarkCount - 1, 3, this);
    m_marks->setObjectName(QStringLiteral("tblOtherMarks"));
    m_marks->setAccessibleName(marksCaption->text());
    marksCaption->setBuddy(m_marks);
    m_marks->setHorizontalHeaderLabels({QStringLiteral("Mark"), QStringLiteral("Contrast"), QStringLiteral("Preview")});
    m_marks->verticalHeader()->hide();
    m_marks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A selection highlight would paint over the preview colours.
    m_marks->setSelectionMode(QAbstractItemView::NoSelection);
    // The contrast column fits its longest text, so a verdict is never cut short.
    QHeaderView* header = m_marks->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    const int padding = 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 12;
    header->resizeSection(1, fontMetrics().horizontalAdvance(QStringLiteral("21.00:1, AA large text")) + padding);
    header->resizeSection(2, fontMetrics().horizontalAdvance(SampleText) + padding);
    m_marks->setMinimumWidth(header->sectionSize(1) + header->sectionSize(2)
                             + fontMetrics().horizontalAdvance(QStringLiteral("Type a colour name")) + padding);
    m_marks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_marks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < m_marks->rowCount(); ++row) {
        for (int column = 0; column < 3; ++column)
            m_marks->setItem(row, column, readOnlyItem());
    }
    m_marks->resizeRowsToContents();
    int height = m_marks->horizontalHeader()->sizeHint().height() + 2 * m_marks->frameWidth();
    for (int row = 0; row < m_marks->rowCount(); ++row)
        height += m_marks->rowHeight(row);
    m_marks->setFixedHeight(height);
    layout->addWidget(m_marks);
}

void FrmColourDetails::showColours(const ColourDetailsInput& input)
{
    const int selected = std::clamp(input.selectedMark, 0, MarkCount - 1);
    const Rgb colour = input.colours[static_cast<size_t>(selected)];
    const auto texts = rowTexts(colour);
    for (size_t r = 0; r < texts.size(); ++r) {
        if (m_fields[r]->text() != texts[r])
            m_fields[r]->setText(texts[r]);
    }
    const QColor text(colour.red, colour.green, colour.blue);
    int row = 0;
    for (int mark = 0; mark < MarkCount; ++mark) {
        if (mark == selected)
            continue;
        const Rgb other = input.colours[static_cast<size_t>(mark)];
        const QColor back(other.red, other.green, other.blue);
        m_marks->item(row, 0)->setText(markCaption(input.names[static_cast<size_t>(mark)], mark));
        m_marks->item(row, 1)->setText(contrastText(colour, other));
        QTableWidgetItem* preview = m_marks->item(row, 2);
        preview->setText(SampleText);
        preview->setForeground(text);
        preview->setBackground(back);
        // The swatch's colours are its content: a screen reader gets them as text.
        preview->setData(Qt::AccessibleTextRole,
                         QStringLiteral("%1 in %2 on %3").arg(SampleText, cssHexText(colour), cssHexText(other)));
        ++row;
    }
}

void FrmColourDetails::copyRow(int row)
{
    m_clipboard.putText(m_fields[static_cast<size_t>(row)]->text());
}

} // namespace huebix
