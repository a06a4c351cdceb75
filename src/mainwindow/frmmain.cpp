// The main window's load, activation, closing and unexpected-error handling.
#include "mainwindow/frmmain.h"

#include "colour/channeltext.h"
#include "colour/codeformats.h"
#include "colour/referencetables.h"
#include "colourdetails/colourdetailsopener.h"
#include "help/htmlhelp.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/framepacer.h"
#include "mainwindow/mainwindowtexts.h"
#include "mainwindow/screenpick.h"
#include "mainwindow/unexpectederror.h"
#include "mainwindow/valuebox.h"
#include "palettewindows/palettewindowopener.h"
#include "settings/loadsettingsreport.h"
#include "settings/registrystringhandler.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

namespace huebix {

FrmMain::FrmMain(PlatformServices services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
{
    // First: every colour or name change from here on refreshes it when it is open.
    m_colourDetails = std::make_unique<ColourDetailsOpener>(m_services.clipboard, this, [this] {
        return ColourDetailsInput{m_palette.SelectedMark, m_palette.MarkColours, shownNames()};
    });
    setObjectName(QStringLiteral("frmMain"));
    setProperty("huebixForm", true);
    setWindowTitle(QStringLiteral("Huebix"));
    buildMenus();
    buildToolbar();
    buildControls();
    connectControls();
    m_screenPick = new ScreenPick(*this);
    // A drag changes the window faster than the screen shows it: paint once per frame.
    new FramePacer(this);
    m_paletteWindows = std::make_unique<PaletteWindowOpener>(
        [this](int red, int green, int blue) { runGuarded([&] { setScrollBars(red, green, blue); }); });
    runGuarded([this] { Form_Load(); });
    fitLayoutToFont();
    // The layout is fixed: the window is not resized.
    setFixedSize(sizeHint());
}

FrmMain::~FrmMain()
{
    if (!m_unloaded)
        Form_Unload();
}

void FrmMain::connectControls()
{
    for (QScrollBar* bar : {hsbRed, hsbGreen, hsbBlue}) {
        connect(bar, &QScrollBar::valueChanged, this, guarded([this](int) { scrollBarChanged(); }));
        // The end of a drag that changed the value counts as one more change; a press and
        // release of the thumb without a move changes nothing and writes nothing.
        connect(bar, &QScrollBar::sliderReleased, this, guarded([this] {
            if (ClipboardTicks < 3)
                ClipboardTicks = 0;
        }));
    }
    connect(m_markGroup, &QButtonGroup::idToggled, this, guarded([this](int id, bool on) {
        if (on)
            optColor_Click(id);
    }));
    connect(optSetDec, &QRadioButton::toggled, this, guarded([this](bool on) {
        if (on)
            optSetDec_Click();
    }));
    connect(optSetHex, &QRadioButton::toggled, this, guarded([this](bool on) {
        if (on)
            optSetHex_Click();
    }));
    for (ValueBox* box : {txtSetRed, txtSetGreen, txtSetBlue}) {
        connect(box, &QLineEdit::textChanged, this, guarded([this](const QString&) { valueBox_Change(); }));
        connect(box, &ValueBox::enterPressed, this, guarded([this, box] { valueBox_KeyDownEnter(box); }));
        connect(box, &ValueBox::gotFocus, this, guarded([box](bool byTab) {
            if (byTab)
                box->setSelection(0, static_cast<int>(box->text().size()));
        }));
    }
    connect(cmdWebsafe, &QPushButton::clicked, this, guarded([this](bool) { cmdWebsafe_Click(); }));
    connect(cmdFailsafe, &QPushButton::clicked, this, guarded([this](bool) { cmdFailsafe_Click(); }));
    connect(cmdJavaScript, &QPushButton::clicked, this, guarded([this](bool) { cmdJavaScript_Click(); }));
    connect(cmdSetColor, &QPushButton::clicked, this, guarded([this](bool) { cmdSetColor_Click(); }));
    connect(lblColorBar, &ColourBar::cellClicked, this, guarded([this](int i) { lblColorBar_Click(i); }));
    for (int i = 0; i < MarkCount; ++i) {
        NameBox* box = txtName[static_cast<size_t>(i)];
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString&) { txtName_Change(i); });
        connect(box, &NameBox::clicked, this, guarded([this, i] { txtName_Click(i); }));
        connect(box, &NameBox::doubleClicked, this, guarded([this, i] { txtName_DblClick(i); }));
        connect(box, &NameBox::gotFocus, this, guarded([this, i](bool byTab) { txtName_GotFocus(i, byTab); }));
        connect(box, &NameBox::lostFocus, this, guarded([this, i] { txtName_LostFocus(i); }));
    }
    connect(lstAutocopy, &QListWidget::currentRowChanged, this, guarded([this](int) { lstAutocopy_Click(); }));
    // Ctrl+click or Ctrl+Space would deselect the format whose codes keep coming: in
    // format mode the current format always shows selected.
    connect(lstAutocopy, &QListWidget::itemSelectionChanged, this, [this] {
        QListWidgetItem* current = lstAutocopy->currentItem();
        if (!CopyJavaScriptNames && current && !current->isSelected())
            current->setSelected(true);
    });
    connect(chkJSNamesOnly, &QCheckBox::toggled, this, guarded([this](bool) { chkJSNamesOnly_Click(); }));
    connect(chkColorPick, &QCheckBox::toggled, this, guarded([this](bool) { chkColorPick_Click(); }));
    connect(tmrClip, &QTimer::timeout, this, guarded([this] { tmrClip_Timer(); }));
    connectExchange();
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            guarded([this](QWindow* window) { onFocusWindowChanged(window); }));
}

void FrmMain::Form_Load()
{
    CheckColourDepth();
    ErrorHandlingArmed = true;
    HelpViewer = std::make_unique<HTMLHelp>(m_services.help);
    SettingsStore = std::make_unique<RegistryStringHandler>();
    ClosingAfterError = false;
    ErrorMessageShown = false;
    SelectNameOnClick = true;
    InitColourTables();
    LoadSettingsAndReport(m_settings, *SettingsStore, m_services.messages, this, CopyJavaScriptNames);

    lstAutocopy->addItems(FormatListTexts());

    ResetColourMarks();
    LockWindowRedraw();
    ScrollEventsActive = false;
    NameFlaggingActive = false;

    // The start-up fill: the marks as FillColourMarks shows them, the rest in start-up order.
    showLoadedMarks(QStringLiteral("Huebix - New palette"));

    mnuEditPasteColor->setEnabled(false);
    m_toolbarButtons[7]->setEnabled(false);
    m_toolbarButtons[7]->setToolTip(QStringLiteral("Use the Copy button to enable"));
    optSetDec->setChecked(true);
    UnlockWindowRedraw();

    picSample[0]->setToolTip(pickToolTip());
    picSample[0]->setEnabled(true);
    ScrollEventsActive = true;
    NameFlaggingActive = true;
    ClipboardTicks = 0;
    tmrClip->start();
    hsbRed->setFocus(Qt::OtherFocusReason);
}

void FrmMain::CheckColourDepth()
{
    const std::optional<int> depth = m_services.display.bitsPerPixel();
    if (!depth || *depth >= 24)
        return;
    m_services.messages.show(nullptr,
                             QStringLiteral("The color depth of your monitor has a low value.\r\n\r\n"
                                            "Huebix will look better if you select a higher value in the Control Panel in Windows."),
                             MessageTitle, MessageIcon::Information, MessageButtons::Ok);
}

void FrmMain::LockWindowRedraw()
{
    m_services.events.lockRedraw(this);
}

void FrmMain::UnlockWindowRedraw()
{
    m_services.events.unlockRedraw();
}

void FrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The first showing is the first activation, even where the window system
    // does not hand the focus over (no window manager, focus-stealing prevention).
    if (!m_firstActivationDone) {
        m_firstActivationDone = true;
        m_lastActiveForm = this;
        runGuarded([this] { Form_Activate(); });
    }
}

void FrmMain::onFocusWindowChanged(QWindow* window)
{
    if (!window || m_unloaded)
        return; // another program took the focus: not a move between our windows
    QWidget* form = nullptr;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (w->windowHandle() == window) {
            form = w;
            break;
        }
    }
    if (!form || !form->property("huebixForm").toBool())
        return; // message boxes, file dialogs and the help viewer are not the program's forms
    QWidget* previous = m_lastActiveForm;
    m_lastActiveForm = form;
    if (form == previous || !m_firstActivationDone)
        return;
    if (previous == this)
        Form_Deactivate();
    else if (form == this)
        Form_Activate();
}

void FrmMain::Form_Activate()
{
    if (!CopyJavaScriptNames)
        lstAutocopy->setCurrentRow(m_settings.CurrentFormatIndex);
    CopyColourCode(hsbRed->value(), hsbGreen->value(), hsbBlue->value());
}

void FrmMain::Form_Deactivate()
{
    if (!CopyJavaScriptNames)
        m_settings.CurrentFormatIndex = static_cast<qint16>(lstAutocopy->currentRow());
}

void FrmMain::tbrTools_ButtonClick(int index)
{
    switch (index) {
    case 1: mnuFileNew_Click(); break;
    case 2: mnuFileOpen_Click(); break;
    case 3: mnuFileOpenInNotepad_Click(); break;
    case 4: mnuFileSave_Click(); break;
    case 6: mnuEditCopyColor_Click(); break;
    case 7: mnuEditPasteColor_Click(); break;
    case 8: mnuEditFind_Click(); break;
    case 10: mnuToolsCustomFormat_Click(); break;
    case 11: mnuToolsOptions_Click(); break;
    case 13: mnuHelpHelp_Click(); break;
    case 14: mnuHelpColorProperties_Click(); break;
    default: break; // separators
    }
}

void FrmMain::mnuFileExit_Click()
{
    close();
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    runGuarded([&] { Form_QueryUnload(cancel); });
    if (cancel) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void FrmMain::Form_QueryUnload(bool& cancel)
{
    if (ClosingAfterError)
        return;
    if (IsPaletteChanged() && m_settings.PromptToSave == 1) {
        const MessageAnswer answer = m_services.messages.show(
            this, SaveChangedPaletteQuestion, MessageTitle, MessageIcon::Question, MessageButtons::YesNoCancel);
        if (answer == MessageAnswer::Cancel) {
            cancel = true;
            return;
        }
        // A save that failed or was cancelled keeps the program open with the palette:
        // closing now would lose the changes the user just asked to keep.
        if (answer == MessageAnswer::Yes && !savePalette()) {
            cancel = true;
            return;
        }
    }
    const auto windows = m_services.windows.loadedWindows();
    for (QWidget* w : windows) {
        if (w != this && w->objectName() != QLatin1String("frmMain"))
            m_services.windows.unload(w);
    }
    SettingsStore.reset();
}

void FrmMain::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    tmrClip->stop();
    if (HelpViewer)
        HelpViewer->HelpClose();
    HelpViewer.reset();
    SettingsStore.reset();
}

void FrmMain::HandleUnexpectedError()
{
    if (!ErrorHandlingArmed)
        return;
    ClosingAfterError = true;
    if (!ErrorMessageShown) {
        // Set before showing: an error while the box is open must not show a second one.
        ErrorMessageShown = true;
        m_services.messages.show(nullptr,
                                 QStringLiteral("Huebix encountered an unexpected error and must close."),
                                 MessageTitle, MessageIcon::Critical, MessageButtons::Ok);
    }
    ErrorMessageShown = true;
    tmrClip->stop();
    const auto windows = m_services.windows.loadedWindows();
    for (QWidget* w : windows) {
        if (w != this)
            m_services.windows.unload(w);
    }
    m_services.windows.unload(this);
}

} // namespace huebix
