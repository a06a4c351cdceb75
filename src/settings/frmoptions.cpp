// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/frmoptions.h"

#include "colour/codeformats.h"
#include "settings/formatexample.h"
#include "settings/loadsettingsreport.h"
#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include "platform/screenfit.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

namespace huebix {

namespace {

// Client area 7710 x 5415 twips.
constexpr int DialogWidth = 514;
constexpr int DialogHeight = 361;

template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

FrmOptions::FrmOptions(Settings& settings, RegistryStringHandler& store, PlatformServices& services,
                       bool copyJavaScriptNames, QWidget* owner)
    : QDialog(owner)
    , m_settings(settings)
    , m_store(store)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmOptions"));
    setProperty("huebixForm", true);
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    buildControls();
    load(copyJavaScriptNames);
    fitToFont();
}

void FrmOptions::fitToFont()
{
    // The format list scrolls up and down, but its widest entry shows whole, and a larger font
    // still shows the seven rows the usual font does.
    constexpr int ShownRows = 7;
    const int frame = 2 * lstStandardFormat->frameWidth();
    const int scrollBar = lstStandardFormat->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstStandardFormat);
    lstStandardFormat->setMinimumSize(lstStandardFormat->sizeHintForColumn(0) + frame + scrollBar,
                                      ShownRows * lstStandardFormat->sizeHintForRow(0) + frame);

    // The example frame is as large as the widest standard example needs, whichever row is
    // chosen; a long custom template wraps inside it.
    const QFontMetrics metrics = lblExample->fontMetrics();
    int widest = 0;
    for (int position = 0; position + 1 < lstStandardFormat->count(); ++position)
        widest = qMax(widest, metrics.horizontalAdvance(buildFormatExample(position, QString())));
    // A couple of pixels for the ink of the first and last characters.
    lblExample->setMinimumSize(widest + 4, 3 * metrics.lineSpacing());
    lblExample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // A frame is as wide as its title needs, not as the style's generous measure of it.
    for (QGroupBox* frame : {fraExample, fraStandardFolder, fraSortOrder, fraPromptToSave}) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const int inset = qMax(0, title.left());
        const int titleWidth = 2 * inset + frame->fontMetrics().horizontalAdvance(frame->title()) + 2;
        const QMargins margins = frame->layout()->contentsMargins();
        int contents = 0;
        for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            contents = qMax(contents, qMax(child->minimumWidth(), child->minimumSizeHint().width()));
        frame->setMinimumWidth(qMax(titleWidth, contents + margins.left() + margins.right() + 2));
    }
    // A long folder is cut at the frame's edge rather than widening the dialog.
    lblSelectedStandardFolder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // The dialog's own size unless its texts need more.
    setFixedSize(QSize(DialogWidth, DialogHeight).expandedTo(minimumSizeHint()));
    // Where the screen is smaller than the dialog, its contents scroll.
    fitWindowToRoom(this);
}

void FrmOptions::buildControls()
{
    lblStandardFormat = named(new QLabel(QStringLiteral("Standard format:"), this), "lblStandardFormat");
    lstStandardFormat = named(new QListWidget(this), "lstStandardFormat");
    lstStandardFormat->setSelectionMode(QAbstractItemView::SingleSelection);
    lstStandardFormat->setToolTip(
        QStringLiteral("What format should Huebix select the next time the program starts?"));
    lstStandardFormat->setAccessibleName(QStringLiteral("Standard format"));
    lstStandardFormat->setAccessibleDescription(lstStandardFormat->toolTip());

    fraExample = named(new QGroupBox(QStringLiteral("Example"), this), "fraExample");
    lblExample = named(new QLabel(fraExample), "lblExample");
    // Plain text: "&H0000CCFF&" and templates with "<" must show exactly as built.
    lblExample->setTextFormat(Qt::PlainText);
    lblExample->setAlignment(Qt::AlignCenter);
    lblExample->setWordWrap(true);
    lblExample->setAccessibleDescription(QStringLiteral("Example"));
    auto* exampleLayout = new QVBoxLayout(fraExample);
    exampleLayout->addWidget(lblExample);
    // The example is centred: narrow side margins leave the longest one room at the usual font.
    const QMargins frameMargins = exampleLayout->contentsMargins();
    exampleLayout->setContentsMargins(4, frameMargins.top(), 4, frameMargins.bottom());

    fraStandardFolder = named(new QGroupBox(QStringLiteral("Standard folder"), this), "fraStandardFolder");
    lblSelectedStandardFolder = named(new QLabel(QStringLiteral("C:\\"), fraStandardFolder),
                                      "lblSelectedStandardFolder");
    lblSelectedStandardFolder->setTextFormat(Qt::PlainText);
    lblSelectedStandardFolder->setAccessibleDescription(QStringLiteral("Standard folder"));
    cmdChange = named(new QPushButton(QStringLiteral("Change standard folder..."), fraStandardFolder), "cmdChange");
    cmdChange->setToolTip(QStringLiteral("What folder should Huebix select when you open and save files?"));
    auto* folderLayout = new QVBoxLayout(fraStandardFolder);
    folderLayout->addWidget(lblSelectedStandardFolder);
    folderLayout->addWidget(cmdChange, 0, Qt::AlignLeft);

    fraSortOrder = named(new QGroupBox(QStringLiteral("Standard sort order in JavaScript Palette"), this),
                         "fraSortOrder");
    optAlphabetically = named(new QRadioButton(QStringLiteral("Sort alphabetically"), fraSortOrder),
                              "optAlphabetically");
    optAlphabetically->setToolTip(
        QStringLiteral("Click here if the JavaScript Palette should be sorted alphabetically"));
    optDotNet = named(new QRadioButton(QStringLiteral("Sort like Visual Studio .NET"), fraSortOrder), "optDotNet");
    optDotNet->setToolTip(
        QStringLiteral("Click here if the JavaScript Palette should be sorted as in Visual Studio .NET"));
    auto* sortLayout = new QVBoxLayout(fraSortOrder);
    sortLayout->addWidget(optAlphabetically);
    sortLayout->addWidget(optDotNet);

    fraPromptToSave = named(new QGroupBox(QStringLiteral("Prompt to save on exit"), this), "fraPromptToSave");
    optYes = named(new QRadioButton(QStringLiteral("Yes"), fraPromptToSave), "optYes");
    optYes->setToolTip(
        QStringLiteral("Click here if you want Huebix to remind you to save unsaved changes on exit"));
    optNo = named(new QRadioButton(QStringLiteral("No"), fraPromptToSave), "optNo");
    optNo->setToolTip(
        QStringLiteral("Click here if you do not want Huebix to remind you to save unsaved changes on exit"));
    auto* promptLayout = new QVBoxLayout(fraPromptToSave);
    promptLayout->addWidget(optYes);
    promptLayout->addWidget(optNo);

    cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");

    auto* formatColumn = new QVBoxLayout;
    formatColumn->addWidget(lblStandardFormat);
    formatColumn->addWidget(lstStandardFormat);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(cmdOK);
    buttonRow->addWidget(cmdCancel);

    auto* layout = new QGridLayout(this);
    layout->addLayout(formatColumn, 0, 0);
    layout->addWidget(fraExample, 0, 1);
    layout->addWidget(fraStandardFolder, 1, 0, 1, 2);
    layout->addWidget(fraSortOrder, 2, 0);
    layout->addWidget(fraPromptToSave, 2, 1);
    layout->addLayout(buttonRow, 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);

    connect(lstStandardFormat, &QListWidget::currentRowChanged, this, [this] { showExample(); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { chooseFolder(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { acceptChanges(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        showStoredFormat();
}

void FrmOptions::load(bool copyJavaScriptNames)
{
    // The dialog is not on screen yet, so a report goes over its owner.
    loadSettingsAndReport(m_settings, m_store, m_services.messages, parentWidget(), copyJavaScriptNames);
    lstStandardFormat->addItems(formatListTexts());
    if (m_settings.sortIndex == 0)
        optAlphabetically->setChecked(true);
    else if (m_settings.sortIndex == 1)
        optDotNet->setChecked(true);
    if (m_settings.promptToSave == 0)
        optNo->setChecked(true);
    else if (m_settings.promptToSave == 1)
        optYes->setChecked(true);
    lblSelectedStandardFolder->setText(m_settings.standardFolder);
}

void FrmOptions::showStoredFormat()
{
    lstStandardFormat->setCurrentRow(m_settings.formatIndex);
    lblExample->setText(buildFormatExample(lstStandardFormat->currentRow(), m_settings.customFormat));
}

void FrmOptions::showExample()
{
    lblExample->setText(buildFormatExample(lstStandardFormat->currentRow(), m_settings.customFormat));
}

void FrmOptions::chooseFolder()
{
    const QString chosen = trimChosenFolder(m_services.files.chooseFolder(
        this, QStringLiteral("Choose the standard folder"), lblSelectedStandardFolder->text()));
    if (!chosen.isEmpty())
        lblSelectedStandardFolder->setText(chosen);
}

void FrmOptions::acceptChanges()
{
    if (optAlphabetically->isChecked())
        m_settings.sortIndex = 0;
    else if (optDotNet->isChecked())
        m_settings.sortIndex = 1;
    if (optYes->isChecked())
        m_settings.promptToSave = 1;
    else if (optNo->isChecked())
        m_settings.promptToSave = 0;
    m_settings.standardFolder = lblSelectedStandardFolder->text();

    // The in-memory formatIndex stays: the new standard format applies from the next start.
    const auto write = [this](const QString& valueName, const QString& text) {
        m_store.writeString(HKEY_CURRENT_USER_HIVE, SettingsKey, valueName, text);
    };
    write(FormatIndexValueName, QString::number(lstStandardFormat->currentRow()));
    write(SortIndexValueName, QString::number(m_settings.sortIndex));
    write(PromptToSaveValueName, QString::number(m_settings.promptToSave));
    write(StandardFolderValueName, m_settings.standardFolder);
    accept();
}

} // namespace huebix
