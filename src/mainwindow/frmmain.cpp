// The main window's load, activation, closing and unexpected-error handling.
#include "mainwindow/frmmain.h"

#include "colour/channeltext.h"
#include "colour/codeformats.h"
#include "colour/referencetables.h"
#include "colourdetails/colourdetailsopener.h"
#include "help/htmlhelp.h"
#include "mainwindow/clipboardcopier.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/editingpanel.h"
#include "mainwindow/mainwindowtexts.h"
#include "mainwindow/marksrow.h"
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
#include <QScopedValueRollback>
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
    connect(m_editing, &EditingPanel::barMoved, m_copier, &ClipboardCopier::restartCount);
    connect(m_editing, &EditingPanel::colourChanged, this, [this](Rgb c) { UpdateColourDisplay(c.red, c.green, c.blue); });
    connect(m_editing, &EditingPanel::radixChanged, this, [this] { radixChanged(); });
    connect(m_editing, &EditingPanel::dragFinished, m_copier, &ClipboardCopier::endDrag);
    connect(m_marks, &MarksRow::markSelected, this, [this](int mark) { optColor_Click(mark); });
    // The Colour Details window follows every name change.
    connect(m_marks, &MarksRow::nameChanged, this, [this] { m_colourDetails->refresh(); });
    connect(cmdWebsafe, &QPushButton::clicked, this, guarded([this](bool) { cmdWebsafe_Click(); }));
    connect(cmdFailsafe, &QPushButton::clicked, this, guarded([this](bool) { cmdFailsafe_Click(); }));
    connect(cmdJavaScript, &QPushButton::clicked, this, guarded([this](bool) { cmdJavaScript_Click(); }));
    connect(lblColorBar, &ColourBar::cellClicked, this, guarded([this](int i) { lblColorBar_Click(i); }));
    m_copier->setDragTest([this] { return m_editing->isDragging(); });
    connect(m_copier, &ClipboardCopier::formatChosen, this, [this] {
        const auto noHighlights = m_marks->suspendNameHighlights();
        const Rgb c = scrollBarColour();
        UpdateColourDisplay(c.red, c.green, c.blue);
    });
    connect(m_copier, &ClipboardCopier::modeChanged, this, [this] {
        m_copier->showCode(m_palette.MarkColours[static_cast<size_t>(m_palette.SelectedMark)]);
    });
    connect(m_copier, &ClipboardCopier::aboutToWrite, this, [this] { m_marks->refreshPropertyMarks(); });
    connect(chkColorPick, &QCheckBox::toggled, this, guarded([this](bool) { chkColorPick_Click(); }));
    connect(m_screenPick, &ScreenPick::colourPicked, this, [this](Rgb c) { setScrollBars(c.red, c.green, c.blue); });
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
    InitColourTables();
    LoadSettingsAndReport(m_settings, *SettingsStore, m_services.messages, this, m_copier->copiesJavaScriptNames());

    m_copier->fillFormatList();

    ResetColourMarks();
    LockWindowRedraw();
    {
        const auto colourChanges = m_editing->suspendColourChanges();
        const auto noHighlights = m_marks->suspendNameHighlights();

        // The start-up fill: the marks as FillColourMarks shows them, the rest in start-up order.
        showLoadedMarks(QStringLiteral("Huebix - New palette"));

        mnuEditPasteColor->setEnabled(false);
        m_toolbarButtons[7]->setEnabled(false);
        m_toolbarButtons[7]->setToolTip(QStringLiteral("Use the Copy button to enable"));
        m_editing->chooseDecimal();
        UnlockWindowRedraw();

        m_marks->enablePickOn(0, m_screenPick->sampleToolTip());
    }
    m_copier->start();
    m_editing->focusRed();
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

bool FrmMain::copyJavaScriptNames() const
{
    return m_copier->copiesJavaScriptNames();
}

int FrmMain::clipboardTicks() const
{
    return m_copier->ticks();
}

void FrmMain::tmrClip_Timer()
{
    m_copier->tick();
}

void FrmMain::Form_Activate()
{
    m_copier->restoreFormat();
    m_copier->showCode(scrollBarColour());
}

void FrmMain::Form_Deactivate()
{
    m_copier->rememberFormat();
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
    m_copier->stop();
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
    m_copier->stop();
    const auto windows = m_services.windows.loadedWindows();
    for (QWidget* w : windows) {
        if (w != this)
            m_services.windows.unload(w);
    }
    m_services.windows.unload(this);
}

} // namespace huebix
