// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/frmcustomformat.h"

#include "colour/onelinetext.h"
#include "help/helpcommands.h"
#include "settings/loadsettingsreport.h"
#include "settings/registrystringhandler.h"
#include "settings/settings.h"
#include "settings/tokeninsertion.h"

#include "platform/screenfit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace huebix {

namespace {

constexpr int DialogWidth = 360;
constexpr int DialogHeight = 240;
// Narrow token buttons leave the row headings room to show in full.
constexpr int TokenButtonWidth = 60;

QLabel* namedLabel(const char* name, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

FrmCustomFormat::FrmCustomFormat(Settings& settings, RegistryStringHandler& store, PlatformServices& services,
                                 HTMLHelp& helpViewer, bool copyJavaScriptNames, QWidget* owner)
    : QDialog(owner)
    , m_settings(settings)
    , m_store(store)
    , m_services(services)
    , m_helpViewer(helpViewer)
{
    setObjectName(QStringLiteral("frmCustomFormat"));
    setProperty("huebixForm", true);
    setWindowTitle(QStringLiteral("Custom Format"));
    setModal(true);
    // Modal to its owner only: the help viewer, opened from here, must take input and
    // come to the front while the dialog is open.
    setWindowModality(Qt::WindowModal);
    buildControls();
    // Its own size, or more where a larger font needs it.
    setFixedSize(QSize(DialogWidth, DialogHeight).expandedTo(minimumSizeHint()));
    // Where the screen is smaller than the dialog, its contents scroll.
    fitWindowToRoom(this);
    load(copyJavaScriptNames);
}

QPushButton* FrmCustomFormat::addTokenButton(const char* name, const QString& caption, const QString& toolTip,
                                             const QString& token)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    button->setFixedWidth(TokenButtonWidth);
    connect(button, &QPushButton::clicked, this, [this, token] { insertToken(token); });
    return button;
}

void FrmCustomFormat::buildControls()
{
    auto* grid = new QGridLayout;
    grid->addWidget(namedLabel("lblRed", QStringLiteral("Red"), this), 0, 1, Qt::AlignCenter);
    grid->addWidget(namedLabel("lblGreen", QStringLiteral("Green"), this), 0, 2, Qt::AlignCenter);
    grid->addWidget(namedLabel("lblBlue", QStringLiteral("Blue"), this), 0, 3, Qt::AlignCenter);
    grid->addWidget(namedLabel("lblUpperCaseHex", QStringLiteral("Upper Case Hex"), this), 1, 0);
    grid->addWidget(namedLabel("lblLowerCaseHex", QStringLiteral("Lower Case Hex"), this), 2, 0);
    grid->addWidget(namedLabel("lblDecimal", QStringLiteral("Decimal"), this), 3, 0);
    grid->addWidget(namedLabel("lblLongDecimal", QStringLiteral("Long Decimal"), this), 4, 0, 1, 2,
                    Qt::AlignRight | Qt::AlignVCenter);

    struct TokenButton {
        const char* name;
        const char* caption;
        const char* toolTip;
        int row;
        int column;
    };
    static constexpr TokenButton buttons[] = {
        {"cmdUR", "UR", "Insert the code for Red in Upper Case Hex", 1, 1},
        {"cmdUG", "UG", "Insert the code for Green in Upper Case Hex", 1, 2},
        {"cmdUB", "UB", "Insert the code for Blue in Upper Case Hex", 1, 3},
        {"cmdLR", "LR", "Insert the code for Red in Lower Case Hex", 2, 1},
        {"cmdLG", "LG", "Insert the code for Green in Lower Case Hex", 2, 2},
        {"cmdLB", "LB", "Insert the code for Blue in Lower Case Hex", 2, 3},
        {"cmdDR", "DR", "Insert the code for Red in Decimal", 3, 1},
        {"cmdDG", "DG", "Insert the code for Green in Decimal", 3, 2},
        {"cmdDB", "DB", "Insert the code for Blue in Decimal", 3, 3},
        {"cmdLD", "LD", "Insert the code for Long Decimal", 4, 2},
    };
    QList<QPushButton*> tokenButtons;
    for (const TokenButton& b : buttons) {
        const QString caption = QLatin1String(b.caption);
        QPushButton* button = addTokenButton(b.name, caption, QLatin1String(b.toolTip),
                                             QLatin1Char('%') + caption + QLatin1Char('%'));
        grid->addWidget(button, b.row, b.column);
        tokenButtons.append(button);
    }

    txtFormat = new QLineEdit(this);
    txtFormat->setObjectName(QStringLiteral("txtFormat"));
    txtFormat->setMaxLength(CustomFormatMaxLength);
    txtFormat->setAccessibleName(QStringLiteral("Custom format template"));
    txtFormat->installEventFilter(this);
    // The template is one line of a palette file: pasted line breaks and tabs become blanks.
    connect(txtFormat, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString oneLine = oneLineText(text);
        if (oneLine == text)
            return;
        const int caret = txtFormat->cursorPosition() - static_cast<int>(text.size() - oneLine.size());
        txtFormat->setText(oneLine);
        txtFormat->setCursorPosition(qMax(0, caret));
    });

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(cmdOK);
    buttonRow->addWidget(cmdCancel);
    buttonRow->addWidget(cmdHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(txtFormat);
    layout->addLayout(buttonRow);

    QWidget* previous = txtFormat;
    for (QWidget* next : QList<QWidget*>{cmdOK, cmdCancel, cmdHelp}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QPushButton* next : tokenButtons) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(cmdOK, &QPushButton::clicked, this, [this] { acceptChanges(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
}

bool FrmCustomFormat::eventFilter(QObject* watched, QEvent* event)
{
    // Runs before the text box handles its focus loss and drops the selection.
    if (watched == txtFormat && event->type() == QEvent::FocusOut) {
        m_selectionLength = static_cast<int>(txtFormat->selectedText().size());
        m_selectionStart = txtFormat->hasSelectedText() ? txtFormat->selectionStart() : txtFormat->cursorPosition();
    }
    return QDialog::eventFilter(watched, event);
}

void FrmCustomFormat::load(bool copyJavaScriptNames)
{
    // The dialog is not on screen yet, so a report goes over its owner.
    loadSettingsAndReport(m_settings, m_store, m_services.messages, parentWidget(), copyJavaScriptNames);
    txtFormat->setText(oneLineText(m_settings.customFormat));
    txtFormat->setCursorPosition(static_cast<int>(txtFormat->text().size()));
    m_selectionStart = txtFormat->cursorPosition();
    m_selectionLength = 0;
    txtFormat->setFocus(Qt::OtherFocusReason);
}

void FrmCustomFormat::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Opening a dialog focuses its first control as if by Tab, and a text box focused by
    // Tab selects all of its text: a token button would then replace the whole template.
    if (visible && txtFormat->hasSelectedText())
        txtFormat->setCursorPosition(m_selectionStart);
}

void FrmCustomFormat::insertToken(const QString& token)
{
    int start = m_selectionStart;
    int length = m_selectionLength;
    if (txtFormat->hasFocus()) {
        length = static_cast<int>(txtFormat->selectedText().size());
        start = txtFormat->hasSelectedText() ? txtFormat->selectionStart() : txtFormat->cursorPosition();
    }
    const TokenInsertion inserted = huebix::insertToken(txtFormat->text(), start, length, token);
    txtFormat->setText(inserted.text);
    txtFormat->setCursorPosition(inserted.caret);
    m_selectionStart = inserted.caret;
    m_selectionLength = 0;
    txtFormat->setFocus(Qt::OtherFocusReason);
}

void FrmCustomFormat::acceptChanges()
{
    m_settings.customFormat = txtFormat->text();
    m_store.writeString(HKEY_CURRENT_USER_HIVE, SettingsKey, CustomFormatValueName, m_settings.customFormat);
    accept();
}

void FrmCustomFormat::showHelp()
{
    showHelpTopic(m_helpViewer, m_services.messages, this, CustomFormatHelpTopic);
}

} // namespace huebix
