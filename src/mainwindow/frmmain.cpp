// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's load, activation, closing and unexpected-error handling.
#include "mainwindow/frmmain.h"

#include "colour/channeltext.h"
#include "colour/codeformats.h"
#include "colour/referencetables.h"
#include "colourdetails/colourdetailsopener.h"
#include "help/htmlhelp.h"
#include "mainwindow/clipboardcopier.h"
#include "mainwindow/colourannouncer.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/editingpanel.h"
#include "mainwindow/colourreports.h"
#include "mainwindow/edithistory.h"
#include "mainwindow/formactivation.h"
#include "mainwindow/framepacer.h"
#include "mainwindow/mainwindowtexts.h"
#include "mainwindow/marksrow.h"
#include "mainwindow/menushortcuts.h"
#include "mainwindow/screenpick.h"
#include "mainwindow/unexpectederror.h"
#include "mainwindow/valuebox.h"
#include "palettewindows/palettewindowopener.h"
#include "platform/screenfit.h"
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
#include <QSignalBlocker>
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
        return ColourDetailsInput{m_document.selectedMark(), m_document.colours(), m_document.names()};
    });
    m_editHistory = new EditHistory(
        m_document, [this](const PaletteMarks& marks, int mark) { showHistoryStep(marks, mark); }, this);
    // A screen reader hears every change of the selected colour.
    m_announcer = new ColourAnnouncer([this] { return spokenSelectedColour(); }, this);
    setObjectName(QStringLiteral("frmMain"));
    setProperty("huebixForm", true);
    setWindowTitle(QStringLiteral("Huebix"));
    buildMenus();
    buildToolbar();
    buildControls();
    connectControls();
    buildPickFromScreen();
    // A drag changes the window faster than the screen shows it: paint once per frame.
    new FramePacer(this);
    new MenuShortcutKeeper(this);
    // The details window paints once per frame too, and a Copy made there wins over the
    // auto-copy still waiting for the same change.
    m_colourDetails->setPreparation([this](FrmColourDetails* details) {
        new FramePacer(details);
        connect(details, &FrmColourDetails::copied, m_copier, [this] { m_copier->dropPendingCopy(); });
    });
    m_colourDetails->setDeferralTest([this] { return m_editing->isDragging(); });
    connect(m_editing, &EditingPanel::dragFinished, this, [this] { m_colourDetails->refresh(); });
    m_paletteWindows = std::make_unique<PaletteWindowOpener>(
        [this](int red, int green, int blue) { runGuarded([&] { setScrollBars(red, green, blue); }); });
    runGuarded([this] { load(); });
    fitLayoutToFont();
    // The layout is fixed: the window is not resized. Where the screen is too small for
    // it, the central area scrolls.
    setFixedSize(sizeHint());
    fitWindowToRoom(this);
}

FrmMain::~FrmMain()
{
    if (!m_unloaded)
        unload();
    // The document and its history go before the controls do: a control that loses the focus
    // as the window comes down (a name box ending its edit) must not reach them.
    m_marks->blockSignals(true);
    m_editing->blockSignals(true);
}

void FrmMain::connectControls()
{
    connect(m_editing, &EditingPanel::barMoved, m_copier, &ClipboardCopier::restartCount);
    connect(m_editing, &EditingPanel::colourChanged, this, [this](Rgb c) {
        // A bar moved by the user is a step of its own; one moved by the program is part of
        // the gesture that moved it.
        const auto step = m_editHistory->steps().gesture(m_editing->isDragging() ? PaletteHistory::Kind::BarDrag
                                                                     : PaletteHistory::Kind::BarKeys);
        updateColourDisplay(c.red, c.green, c.blue);
    });
    m_editHistory->follow(*m_editing, *m_marks);
    m_reports = std::make_unique<ColourReports>(m_document, *m_marks, m_editHistory->steps(), m_services.messages);
    connect(m_editing, &EditingPanel::radixChanged, this, [this] { radixChanged(); });
    connect(m_editing, &EditingPanel::dragFinished, m_copier, &ClipboardCopier::endDrag);
    connect(m_marks, &MarksRow::markSelected, this, [this](int mark) { selectMark(mark); });
    // A name box's text is the user's edit of the mark's name; the Colour Details window
    // follows every name change.
    connect(m_marks, &MarksRow::nameChanged, this, [this](int mark) {
        m_document.setName(mark, m_marks->name(mark));
        m_colourDetails->refresh();
    });
    // The samples and the name boxes show the document.
    connect(&m_document, &PaletteDocument::colourChanged, this,
            [this](int mark) { m_marks->setSampleColour(mark, colourLong(m_document.colour(mark))); });
    connect(&m_document, &PaletteDocument::nameChanged, this, [this](int mark) {
        if (m_marks->name(mark) != m_document.name(mark))
            m_marks->showName(mark, m_document.name(mark));
    });
    connect(cmdWebsafe, &QPushButton::clicked, this, guarded([this](bool) { openWebsafePalette(); }));
    connect(cmdFailsafe, &QPushButton::clicked, this, guarded([this](bool) { openFailsafePalette(); }));
    connect(cmdJavaScript, &QPushButton::clicked, this, guarded([this](bool) { openJavaScriptPalette(); }));
    connect(lblColorBar, &ColourBar::cellClicked, this, guarded([this](int i) { colourBarClicked(i); }));
    m_copier->setDragTest([this] { return m_editing->isDragging(); });
    connect(m_copier, &ClipboardCopier::formatChosen, this, [this] {
        const auto noHighlights = m_marks->suspendNameHighlights();
        const Rgb c = m_document.selectedColour();
        updateColourDisplay(c.red, c.green, c.blue);
    });
    connect(m_copier, &ClipboardCopier::modeChanged, this, [this] {
        m_copier->showCode(m_document.selectedColour());
    });
    connect(m_copier, &ClipboardCopier::aboutToWrite, this,
            [this] { m_marks->refreshPropertyMarks(m_document.colours()); });
    connect(chkColorPick, &QCheckBox::toggled, this, guarded([this](bool) { colourPickModeToggled(); }));
    connect(m_screenPick, &ScreenPick::colourPicked, this, [this](Rgb c) { setScrollBars(c.red, c.green, c.blue); });
    connectExchange();
    m_activation = new FormActivation(this, [this] { formActivated(); }, [this] { formDeactivated(); });
}

void FrmMain::load()
{
    checkColourDepth();
    m_errorHandlingArmed = true;
    m_helpViewer = std::make_unique<HTMLHelp>(m_services.help);
    m_settingsStore = std::make_unique<RegistryStringHandler>();
    m_closingAfterError = false;
    m_errorMessageShown = false;
    initColourTables();
    loadSettingsAndReport(m_settings, *m_settingsStore, m_services.messages, this, m_copier->copiesJavaScriptNames());

    m_copier->fillFormatList();

    resetColourMarks();
    lockWindowRedraw();
    {
        const auto colourChanges = m_editing->suspendColourChanges();
        const auto noHighlights = m_marks->suspendNameHighlights();

        // Decimal before the fill, quietly: the fill then shows the values once, in decimal,
        // instead of in hex and then again for the change of radix.
        {
            const QSignalBlocker noRadixChange(m_editing);
            m_editing->chooseDecimal();
        }
        // The start-up fill: the marks as fillColourMarks shows them, the rest in start-up order.
        showLoadedMarks(QString());

        mnuEditPasteColor->setEnabled(false);
        mnuEditPasteColor->setToolTip(QStringLiteral("Use the Copy button to enable"));
        unlockWindowRedraw();

        m_marks->enablePickOn(0, m_screenPick->sampleToolTip());
    }
    m_copier->start();
    m_editing->focusRed();
    m_editHistory->steps().clear();
}

void FrmMain::checkColourDepth()
{
    const std::optional<int> depth = m_services.display.bitsPerPixel();
    if (!depth || *depth >= 24)
        return;
    m_services.messages.show(nullptr,
                             QStringLiteral("The color depth of your monitor has a low value.\r\n\r\n"
                                            "Huebix will look better if you select a higher value in the Control Panel in Windows."),
                             MessageTitle, MessageIcon::Information, MessageButtons::Ok);
}

void FrmMain::lockWindowRedraw()
{
    m_services.events.lockRedraw(this);
}

void FrmMain::unlockWindowRedraw()
{
    m_services.events.unlockRedraw();
}

void FrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_activation->mainWindowShown();
}

void FrmMain::formActivated()
{
    m_copier->restoreFormat();
    m_copier->showCode(m_document.selectedColour());
}

void FrmMain::formDeactivated()
{
    m_copier->rememberFormat();
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    runGuarded([&] { queryUnload(cancel); });
    if (cancel) {
        event->ignore();
        return;
    }
    unload();
    event->accept();
}

void FrmMain::queryUnload(bool& cancel)
{
    if (m_closingAfterError)
        return;
    if (isPaletteChanged() && m_settings.promptToSave == 1) {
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
    m_settingsStore.reset();
}

void FrmMain::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_activation->stop();
    m_copier->stop();
    if (m_helpViewer)
        m_helpViewer->closeAll();
    m_helpViewer.reset();
    m_settingsStore.reset();
}

void FrmMain::handleUnexpectedError()
{
    if (!m_errorHandlingArmed)
        return;
    m_closingAfterError = true;
    if (!m_errorMessageShown) {
        // Set before showing: an error while the box is open must not show a second one.
        m_errorMessageShown = true;
        m_services.messages.show(nullptr,
                                 QStringLiteral("Huebix encountered an unexpected error and must close."),
                                 MessageTitle, MessageIcon::Critical, MessageButtons::Ok);
    }
    m_errorMessageShown = true;
    m_copier->stop();
    const auto windows = m_services.windows.loadedWindows();
    for (QWidget* w : windows) {
        if (w != this)
            m_services.windows.unload(w);
    }
    m_services.windows.unload(this);
}

} // namespace huebix
