// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourdetails/frmcolourdetails.h"

#include "colour/detailtexts.h"
#include "colourdetails/simulatedmarks.h"
#include "platform/accessibility.h"
#include "platform/clipboardservice.h"

#include <QAccessible>
#include <QScrollArea>
#include <QShortcut>

#include <QColor>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace huebix {

namespace {

// The control names of the rows, top to bottom, after their captions.
const std::array<const char*, FrmColourDetails::RowCount> RowNames = {
    "CssHex", "CssRgb", "CssHsl", "CssHwb", "Hsv", "CssLab", "CssOklch", "CssDisplayP3",
    "NearestName", "ContrastWhite", "ContrastBlack",
};

// The control names of the colour-vision rows, in the order of ColourVision.
const std::array<const char*, ColourVisionCount> VisionNames = {
    "Protanopia", "Deuteranopia", "Tritanopia", "Achromatopsia",
};

const Rgb White{255, 255, 255};
const Rgb Black{0, 0, 0};

const QString SampleText = QStringLiteral("Sample text");

std::array<QString, FrmColourDetails::RowCount> rowTexts(const Rgb& c)
{
    return {cssHexText(c),         cssRgbText(c),          cssHslText(c),
            cssHwbText(c),         hsvText(c),             cssLabText(c),
            cssOklchText(c),       cssDisplayP3Text(c),    nearestNameText(c),
            contrastText(c, White), contrastText(c, Black)};
}

void setTextIfChanged(QTableWidgetItem* item, const QString& text)
{
    if (item->text() != text)
        item->setText(text);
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
        QStringLiteral("CSS hwb()"), QStringLiteral("HSV"), QStringLiteral("CSS lab()"),
        QStringLiteral("CSS oklch()"), QStringLiteral("CSS display-p3"), QStringLiteral("Nearest name"),
        QStringLiteral("Contrast on white"), QStringLiteral("Contrast on black"),
    };
    return texts;
}

const std::array<QString, ColourVisionCount>& FrmColourDetails::visionCaptions()
{
    static const std::array<QString, ColourVisionCount> texts = {
        QStringLiteral("Protanopia"), QStringLiteral("Deuteranopia"), QStringLiteral("Tritanopia"),
        QStringLiteral("Achromatopsia"),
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
    for (const char* longest : {"color(display-p3 0.9175 0.2003 0.1386)", "oklch(62.796% 0.2577 29.234)",
                                "lab(54.291 80.805 -108.891)", "lightgoldenrodyellow, \u0394E 10.0",
                                "21.00:1, AA large text"})
        fieldWidth = std::max(fieldWidth, fontMetrics().horizontalAdvance(QString::fromUtf8(longest)));
    fieldWidth += 16;

    // The rows scroll where the screen is too small for all of them (a large font, a high
    // scale on a small screen); elsewhere the window is as big as its rows.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrDetails"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the rows"));
    scroll->horizontalScrollBar()->setAccessibleName(QStringLiteral("Scroll the rows sideways"));
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("pnlDetails"));
    scroll->setWidget(content);

    auto* layout = new QVBoxLayout(content);
    auto* rows = new QGridLayout;
    layout->addLayout(rows);
    for (int i = 0; i < RowCount; ++i) {
        const auto r = static_cast<size_t>(i);
        const QString name = QString::fromLatin1(RowNames[r]);
        auto* caption = new QLabel(captions()[r], content);
        caption->setObjectName(QStringLiteral("lbl") + name);
        auto* field = new QLineEdit(content);
        field->setObjectName(QStringLiteral("txt") + name);
        field->setReadOnly(true);
        // No frame: the style's rounded, smoothed outline cost more to paint than the rest of
        // the field, eleven times on every frame of a drag; the field's own background still
        // marks it out.
        field->setFrame(false);
        field->setAccessibleName(captions()[r]);
        field->setMinimumWidth(fieldWidth);
        caption->setBuddy(field);
        auto* copy = new QPushButton(QStringLiteral("Copy"), content);
        copy->setObjectName(QStringLiteral("cmdCopy") + name);
        copy->setAccessibleName(QStringLiteral("Copy ") + captions()[r]);
        connect(copy, &QPushButton::clicked, this, [this, i] { copyRow(i); });
        rows->addWidget(caption, i, 0);
        rows->addWidget(field, i, 1);
        rows->addWidget(copy, i, 2);
        m_fields[r] = field;
    }

    m_copied = new QLabel(content);
    m_copied->setObjectName(QStringLiteral("lblCopied"));
    m_copied->setTextFormat(Qt::PlainText);
    // Shown with the first copy; its room is kept meanwhile, so nothing moves then.
    QSizePolicy keepRoom = m_copied->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_copied->setSizePolicy(keepRoom);
    m_copied->setMinimumHeight(m_copied->fontMetrics().height());
    m_copied->hide();
    layout->addWidget(m_copied);

    auto* marksCaption = new QLabel(QStringLiteral("Against the other marks"), content);
    marksCaption->setObjectName(QStringLiteral("lblOtherMarks"));
    layout->addWidget(marksCaption);
    m_marks = new QTableWidget(MarkCount - 1, 3, content);
    // Tab and Shift+Tab leave the table; the arrow keys move between its cells.
    m_marks->setTabKeyNavigation(false);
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

    auto* visionCaption = new QLabel(QStringLiteral("As seen with"), content);
    visionCaption->setObjectName(QStringLiteral("lblAsSeenWith"));
    layout->addWidget(visionCaption);
    auto* vision = new QGridLayout;
    layout->addLayout(vision);
    for (int v = 0; v < ColourVisionCount; ++v) {
        const auto k = static_cast<size_t>(v);
        const QString name = QString::fromLatin1(VisionNames[k]);
        auto* caption = new QLabel(visionCaptions()[k], content);
        caption->setObjectName(QStringLiteral("lbl") + name);
        // Set against the swatches, as a form's captions are; this also keeps the T of
        // Tritanopia, which reaches left of its origin, inside the label.
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* swatches = new SimulatedMarks(content);
        swatches->setObjectName(QStringLiteral("pic") + name);
        caption->setBuddy(swatches);
        auto* verdict = new QLabel(content);
        verdict->setObjectName(QStringLiteral("lbl") + name + QStringLiteral("Alike"));
        verdict->setTextFormat(Qt::PlainText);
        verdict->setWordWrap(true);
        vision->addWidget(caption, v, 0);
        vision->addWidget(swatches, v, 1);
        vision->addWidget(verdict, v, 2);
        vision->setColumnStretch(2, 1);
        m_simulations[k] = swatches;
        m_lookAlike[k] = verdict;
    }
    layout->addStretch(1);

    m_content = content;
    m_scroll = scroll;

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QSize FrmColourDetails::sizeHint() const
{
    // Every row whole, where the screen has room for it (the opener bounds it); a scroll
    // area alone would ask for a fraction of its content.
    const_cast<FrmColourDetails*>(this)->ensurePolished();
    const QSize content = m_content->sizeHint();
    const int bar = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    return content + QSize(bar, 0);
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
    // A copy belongs to the colour it was made of.
    if (colour != m_shown) {
        m_shown = colour;
        showCopied(QString());
    }
    const QColor text(colour.red, colour.green, colour.blue);
    int row = 0;
    for (int mark = 0; mark < MarkCount; ++mark) {
        if (mark == selected)
            continue;
        const Rgb other = input.colours[static_cast<size_t>(mark)];
        const QColor back(other.red, other.green, other.blue);
        setTextIfChanged(m_marks->item(row, 0), markCaption(input.names[static_cast<size_t>(mark)], mark));
        setTextIfChanged(m_marks->item(row, 1), contrastText(colour, other));
        QTableWidgetItem* preview = m_marks->item(row, 2);
        setTextIfChanged(preview, SampleText);
        if (preview->foreground().color() != text || preview->background().color() != back) {
            preview->setForeground(text);
            preview->setBackground(back);
            // The swatch's colours are its content: a screen reader gets them as text.
            preview->setData(Qt::AccessibleTextRole,
                             QStringLiteral("%1 in %2 on %3").arg(SampleText, cssHexText(colour), cssHexText(other)));
        }
        ++row;
    }

    for (int v = 0; v < ColourVisionCount; ++v) {
        const auto k = static_cast<size_t>(v);
        const auto vision = static_cast<ColourVision>(v);
        MarkColourTable seen{};
        for (size_t mark = 0; mark < seen.size(); ++mark)
            seen[mark] = simulateColourVision(input.colours[mark], vision);
        m_simulations[k]->setColours(seen);
        const QString verdict = lookAlikeText(lookAlikePairs(input.colours, vision));
        if (m_lookAlike[k]->text() != verdict) {
            m_lookAlike[k]->setText(verdict);
            m_simulations[k]->setAccessibleName(visionCaptions()[k] + QStringLiteral(": ") + verdict);
        }
    }
}

void FrmColourDetails::copyRow(int row)
{
    const QString text = m_fields[static_cast<size_t>(row)]->text();
    m_clipboard.putText(text);
    showCopied(text);
    emit copied(text);
}

void FrmColourDetails::showCopied(const QString& text)
{
    const QString confirmation = text.isEmpty() ? QString() : QStringLiteral("Copied ") + text;
    m_copied->setText(confirmation);
    m_copied->setVisible(!confirmation.isEmpty());
    // Qt has no announcements: a screen reader speaks a change of the focused control's
    // description, which for a Copy pressed from the keyboard is the button.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (!button->accessibleDescription().isEmpty() || (!confirmation.isEmpty() && button->hasFocus()))
            button->setAccessibleDescription(button->hasFocus() ? confirmation : QString());
    }
}

} // namespace huebix
