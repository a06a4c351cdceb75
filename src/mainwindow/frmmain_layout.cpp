// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of the main window's menus, toolbar and fixed layout.
#include "mainwindow/frmmain.h"

#include "colour/codeformats.h"
#include "mainwindow/clipboardcopier.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/editingpanel.h"
#include "mainwindow/mainlayout.h"
#include "mainwindow/marksrow.h"
#include "mainwindow/screenpick.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/textfit.h"
#include "mainwindow/unexpectederror.h"
#include "mainwindow/valuebox.h"
#include "platform/fixedpalette.h"
#include "platform/screenfit.h"
#include "platform/toolbaricons.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>

namespace huebix {

using namespace mainlayout;

namespace {

// The window's light grey.
const QColor WindowGrey(0xF5, 0xF5, 0xF5);

// The fixed background comes with dark text, light buttons and boxes: the window reads the
// same in a dark desktop theme as in a light one.
void fillBackground(QWidget* widget, const QColor& colour)
{
    fillWithLightPalette(widget, colour);
}

QAction* makeAction(QObject* parent, const char* name, const QString& caption, const QKeySequence& key = {})
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        action->setShortcut(key);
    return action;
}

} // namespace

void FrmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuBar"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // Only a command locked by Colour Pick Mode carries a tooltip: the reason it is locked.
    file->setToolTipsVisible(true);
    mnuFileNew = makeAction(this, "mnuFileNew", QStringLiteral("&New Palette"), QKeySequence(QStringLiteral("Ctrl+N")));
    mnuFileOpen = makeAction(this, "mnuFileOpen", QStringLiteral("&Open Palette In Huebix..."), QKeySequence(QStringLiteral("Ctrl+O")));
    mnuFileOpenInNotepad = makeAction(this, "mnuFileOpenInNotepad", QStringLiteral("Open Palette &In Notepad..."), QKeySequence(QStringLiteral("Ctrl+I")));
    mnuFileSave = makeAction(this, "mnuFileSave", QStringLiteral("&Save Palette"), QKeySequence(QStringLiteral("Ctrl+S")));
    mnuFileSaveAs = makeAction(this, "mnuFileSaveAs", QStringLiteral("Save Palette &As..."), QKeySequence(QStringLiteral("F12")));
    mnuFileExport = makeAction(this, "mnuFileExport", QStringLiteral("E&xport Palette..."), QKeySequence(QStringLiteral("Ctrl+E")));
    mnuFileImport = makeAction(this, "mnuFileImport", QStringLiteral("I&mport Palette..."), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    mnuFileExit = makeAction(this, "mnuFileExit", QStringLiteral("&Exit"), QKeySequence(QStringLiteral("Ctrl+W")));
    file->addAction(mnuFileNew);
    file->addAction(mnuFileOpen);
    file->addAction(mnuFileOpenInNotepad);
    file->addAction(mnuFileImport);
    file->addAction(mnuFileSave);
    file->addAction(mnuFileSaveAs);
    file->addAction(mnuFileExport);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSeparator1"));
    file->addAction(mnuFileExit);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditCopyColor = makeAction(this, "mnuEditCopyColor", QStringLiteral("&Copy Colour From Selected Colour Mark"), QKeySequence(QStringLiteral("F2")));
    mnuEditPasteColor = makeAction(this, "mnuEditPasteColor", QStringLiteral("&Paste Colour To Selected Colour Mark"), QKeySequence(QStringLiteral("F3")));
    mnuEditFind = makeAction(this, "mnuEditFind", QStringLiteral("&Find JavaScript Names"), QKeySequence(QStringLiteral("F5")));
    edit->addAction(mnuEditCopyColor);
    edit->addAction(mnuEditPasteColor);
    edit->addSeparator()->setObjectName(QStringLiteral("mnuEditSeparator1"));
    edit->addAction(mnuEditFind);

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    mnuToolsCustomFormat = makeAction(this, "mnuToolsCustomFormat", QStringLiteral("&Custom Format..."), QKeySequence(QStringLiteral("F8")));
    mnuToolsOptions = makeAction(this, "mnuToolsOptions", QStringLiteral("&Options..."), QKeySequence(QStringLiteral("F9")));
    tools->addAction(mnuToolsCustomFormat);
    tools->addAction(mnuToolsOptions);
    mnuToolsColourDetails = makeAction(this, "mnuToolsColourDetails", QStringLiteral("Colour &Details..."), QKeySequence(QStringLiteral("F6")));
    tools->addAction(mnuToolsColourDetails);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpHelp = makeAction(this, "mnuHelpHelp", QStringLiteral("&Help"), QKeySequence(QStringLiteral("F1")));
    mnuHomePage = makeAction(this, "mnuHomePage", QStringLiteral("&Visit Huebix Home Page"));
    mnuHelpColorProperties = makeAction(this, "mnuHelpColorProperties", QStringLiteral("&Colour Properties..."), QKeySequence(QStringLiteral("F4")));
    mnuHelpAboutHuebix = makeAction(this, "mnuHelpAboutHuebix", QStringLiteral("&About Huebix..."));
    help->addAction(mnuHelpHelp);
    help->addAction(mnuHomePage);
    help->addSeparator()->setObjectName(QStringLiteral("mnuHelpSeparator1"));
    help->addAction(mnuHelpColorProperties);
    help->addSeparator()->setObjectName(QStringLiteral("mnuHelpSeparator2"));
    help->addAction(mnuHelpAboutHuebix);

    const auto route = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, guarded([handler](bool) { handler(); }));
    };
    route(mnuFileNew, [this] { newPalette(); });
    route(mnuFileOpen, [this] { openPalette(); });
    route(mnuFileOpenInNotepad, [this] { openPaletteInTextEditor(); });
    route(mnuFileSave, [this] { savePalette(); });
    route(mnuFileSaveAs, [this] { savePaletteAs(); });
    route(mnuFileExport, [this] { exportPalette(); });
    route(mnuFileImport, [this] { importPalette(); });
    route(mnuFileExit, [this] { close(); });
    route(mnuEditCopyColor, [this] { copyColour(); });
    route(mnuEditPasteColor, [this] { pasteColour(); });
    route(mnuEditFind, [this] { findJavaScriptNames(); });
    route(mnuToolsCustomFormat, [this] { showCustomFormat(); });
    route(mnuToolsOptions, [this] { showOptions(); });
    route(mnuToolsColourDetails, [this] { showColourDetails(); });
    route(mnuHelpHelp, [this] { showHelp(); });
    route(mnuHomePage, [this] { visitHomePage(); });
    route(mnuHelpColorProperties, [this] { showColourProperties(); });
    route(mnuHelpAboutHuebix, [this] { showAbout(); });
}

void FrmMain::buildToolbar()
{
    tbrTools = addToolBar(QStringLiteral("Tools"));
    tbrTools->setObjectName(QStringLiteral("tbrTools"));
    tbrTools->setMovable(false);
    tbrTools->setFloatable(false);
    tbrTools->setIconSize(QSize(16, 16));
    tbrTools->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbrTools->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    struct Button {
        const char* key;
        const char* picture; // nullptr for a separator
        const char* tooltip;
        std::function<void()> command;
        QAction* FrmMain::*member; // where the window keeps the buttons whose state changes
    };
    const Button buttons[] = {
        {"btnNew", "New", "New Palette (Ctrl+N)", [this] { newPalette(); }, nullptr},
        {"btnOpen", "Open", "Open Palette In Huebix (Ctrl+O)", [this] { openPalette(); }, &FrmMain::btnOpen},
        {"btnOpenInNotepad", "Notepad", "Open Palette In Notepad (Ctrl+I)", [this] { openPaletteInTextEditor(); },
         &FrmMain::btnOpenInNotepad},
        {"btnSave", "Save", "Save Palette (Ctrl+S)", [this] { savePalette(); }, nullptr},
        {"tbrSeparator1", nullptr, "", {}, nullptr},
        {"btnCopyColor", "Copy", "Copy Colour From Selected Colour Mark (F2)", [this] { copyColour(); }, nullptr},
        {"btnPasteColor", "Paste", "Paste Colour To Selected Colour Mark (F3)", [this] { pasteColour(); },
         &FrmMain::btnPasteColor},
        {"btnFind", "Find", "Find JavaScript Names (F5)", [this] { findJavaScriptNames(); }, nullptr},
        {"btnSeparator2", nullptr, "", {}, nullptr},
        {"btnCustomFormat", "Custom", "Custom Format (F8)", [this] { showCustomFormat(); }, nullptr},
        {"btnOptions", "Options", "Options (F9)", [this] { showOptions(); }, nullptr},
        {"btnSeparator3", nullptr, "", {}, nullptr},
        {"btnHelp", "Help", "Help (F1)", [this] { showHelp(); }, nullptr},
        {"btnColorProperties", "Properties", "Colour Properties (F4)", [this] { showColourProperties(); }, nullptr},
    };
    for (const Button& b : buttons) {
        QAction* action = nullptr;
        if (!b.picture) {
            action = tbrTools->addSeparator();
        } else {
            action = new QAction(toolbarIcon(QString::fromLatin1(b.picture)), QString::fromLatin1(b.tooltip), this);
            action->setToolTip(QString::fromLatin1(b.tooltip));
            tbrTools->addAction(action);
            connect(action, &QAction::triggered, this, guarded([command = b.command](bool) { command(); }));
            if (QWidget* w = tbrTools->widgetForAction(action))
                w->setObjectName(QString::fromLatin1(b.key));
        }
        action->setObjectName(QString::fromLatin1(b.key));
        if (b.member)
            this->*b.member = action;
    }
}

void FrmMain::buildControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    central->setFixedSize(CentralWidth, CentralHeight);
    fillBackground(central, WindowGrey);
    setCentralWidget(central);

    // Built in the order of the focus chain: the marks, the bar, then the three lower columns.
    m_marks = new MarksRow(central);
    buildColourBar(central);
    m_copier = new ClipboardCopier(m_settings, m_services.clipboard, central);
    buildPaletteButtons(central);
    m_copier->buildModeCheck(central);
    m_editing = new EditingPanel(m_services.messages, central);
    // The scroll bars and the colour bar come after the name boxes and marks, before the
    // format list; the rest keeps the order the controls were made in.
    const auto bars = m_editing->scrollBars();
    QWidget::setTabOrder(m_marks->lastInFocusChain(), bars[0]);
    QWidget::setTabOrder(bars[0], bars[1]);
    QWidget::setTabOrder(bars[1], bars[2]);
    QWidget::setTabOrder(bars[2], lblColorBar);
    QWidget::setTabOrder(lblColorBar, m_copier->firstInFocusChain());

    m_screenPick = new ScreenPick(m_services.display, m_services.messages, this, central, m_marks->samples(),
                                  m_editing->scrollBars());
}

void FrmMain::buildColourBar(QWidget* central)
{
    lblColorBar = new ColourBar(central);
    lblColorBar->setObjectName(QStringLiteral("lblColorBar"));
    lblColorBar->move(Margin, BarTop);
    lblColorBar->setAccessibleName(QStringLiteral("Colour bar: shades of the selected colour"));
}

void FrmMain::buildPaletteButtons(QWidget* central)
{
    const auto makeButton = [central](const char* name, const QString& caption, const QString& tip, int top) {
        auto* button = new QPushButton(caption, central);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(tip);
        button->setGeometry(MiddleLeft, top, 200, 28);
        return button;
    };
    cmdWebsafe = makeButton("cmdWebsafe", QStringLiteral("Websafe Palette"),
                            QStringLiteral("Click here to open the Websafe Palette"), LowerTop);
    cmdFailsafe = makeButton("cmdFailsafe", QStringLiteral("Failsafe Palette"),
                             QStringLiteral("Click here to open the Failsafe Palette"), LowerTop + 34);
    cmdJavaScript = makeButton("cmdJavaScript", QStringLiteral("JavaScript Palette"),
                               QStringLiteral("Click here to open the JavaScript Palette"), LowerTop + 68);

    chkColorPick = new QCheckBox(QStringLiteral("Colour Pick Mode"), central);
    chkColorPick->setObjectName(QStringLiteral("chkColorPick"));
    chkColorPick->setToolTip(QStringLiteral("Uncheck this check box to open palettes"));
    chkColorPick->setGeometry(MiddleLeft, LowerTop + 110, 200, 22);
}

void FrmMain::fitLayoutToFont()
{
    QWidget* central = centralWidget();
    const double names = m_marks->fitNamesToFont();
    const double needed = std::max(names, textFitFactor(central, m_marks->nameBoxes()));
    // The room the screen leaves the central area below the menu bar and the toolbar.
    const QSize room = clientRoom(this).size() - (sizeHint() - central->size());
    const double roomGrowth = std::min(double(room.width()) / CentralWidth, double(room.height()) / CentralHeight);
    const double factor = chooseGrowth(needed, roomGrowth);
    const auto scaled = [factor](int value) { return static_cast<int>(std::lround(value * factor)); };
    if (factor != 1.0) {
        scaleChildGeometry(central, factor);
        // The bar spans the samples; its cells share out the width in whole pixels.
        lblColorBar->setBarSize(QSize(scaled(Margin + ColourBar::CellCount * ColourBar::CellWidth) - scaled(Margin),
                                      scaled(BarTop + ColourBar::CellHeight) - scaled(BarTop)));
        lblColorBar->move(scaled(Margin), scaled(BarTop));
        central->setFixedSize(scaled(CentralWidth), scaled(CentralHeight));
    }
    // A screen too low for the window at this font: the empty rows below the last format,
    // then the samples, which show only colour, give up height before any text does.
    const auto squeeze = [central, &room](int line, int spare) {
        const int amount = std::min(std::max(0, spare), central->height() - room.height());
        if (amount <= 0)
            return;
        removeHeight(central, line, amount);
        central->setFixedSize(central->width(), central->height() - amount);
    };
    if (const auto* formats = central->findChild<QListWidget*>(QStringLiteral("lstAutocopy"))) {
        // Below the other two columns' ends, so only the list and what lies under it move.
        const int bottom = formats->geometry().bottom();
        if (bottom > scaled(LowerTop + 160))
            squeeze(bottom, std::min(formats->height() - textFitSize(formats).height(), bottom - scaled(LowerTop + 160)));
    }
    const int sampleHeight = scaled(ContainerTop + ContainerHeight - 4) - scaled(ContainerTop + 4);
    squeeze(scaled(ContainerTop + ContainerHeight / 2), sampleHeight - MinimumSampleHeight);
}

} // namespace huebix
