// Construction of the main window's menus, toolbar and fixed layout.
#include "mainwindow/frmmain.h"

#include "colour/channeltext.h"
#include "colour/codeformats.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/textfit.h"
#include "mainwindow/unexpectederror.h"
#include "mainwindow/valuebox.h"
#include "platform/fixedpalette.h"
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
#include <cmath>

namespace huebix {

namespace {

// The window's light grey and the sample container's grey.
const QColor WindowGrey(0xF5, 0xF5, 0xF5);
const QColor ContainerGrey(0xC0, 0xC0, 0xC0);

// Fixed layout, in pixels of the central area.
constexpr int Margin = 8;
constexpr int ColumnWidth = 128;                // six mark columns over the 768-pixel bar
constexpr int NameTop = 8;
constexpr int OptionTop = 36;
constexpr int ContainerTop = 60;
constexpr int ContainerHeight = 72;
constexpr int PropertyTop = 136;
constexpr int BarTop = 158;
constexpr int LowerTop = 188;
constexpr int CentralWidth = Margin * 2 + 256 * 3;
constexpr int CentralHeight = 452;

void setArrayName(QWidget* widget, const char* name, int index)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setProperty("index", index);
}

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

    const auto route = [this](QAction* action, void (FrmMain::*handler)()) {
        connect(action, &QAction::triggered, this, guarded([this, handler](bool) { (this->*handler)(); }));
    };
    route(mnuFileNew, &FrmMain::mnuFileNew_Click);
    route(mnuFileOpen, &FrmMain::mnuFileOpen_Click);
    route(mnuFileOpenInNotepad, &FrmMain::mnuFileOpenInNotepad_Click);
    route(mnuFileSave, &FrmMain::mnuFileSave_Click);
    route(mnuFileSaveAs, &FrmMain::mnuFileSaveAs_Click);
    route(mnuFileExport, &FrmMain::mnuFileExport_Click);
    route(mnuFileImport, &FrmMain::mnuFileImport_Click);
    route(mnuFileExit, &FrmMain::mnuFileExit_Click);
    route(mnuEditCopyColor, &FrmMain::mnuEditCopyColor_Click);
    route(mnuEditPasteColor, &FrmMain::mnuEditPasteColor_Click);
    route(mnuEditFind, &FrmMain::mnuEditFind_Click);
    route(mnuToolsCustomFormat, &FrmMain::mnuToolsCustomFormat_Click);
    route(mnuToolsOptions, &FrmMain::mnuToolsOptions_Click);
    route(mnuToolsColourDetails, &FrmMain::mnuToolsColourDetails_Click);
    route(mnuHelpHelp, &FrmMain::mnuHelpHelp_Click);
    route(mnuHomePage, &FrmMain::mnuHomePage_Click);
    route(mnuHelpColorProperties, &FrmMain::mnuHelpColorProperties_Click);
    route(mnuHelpAboutHuebix, &FrmMain::mnuHelpAboutHuebix_Click);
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
    };
    static const Button buttons[] = {
        {"btnNew", "New", "New Palette (Ctrl+N)"},
        {"btnOpen", "Open", "Open Palette In Huebix (Ctrl+O)"},
        {"btnOpenInNotepad", "Notepad", "Open Palette In Notepad (Ctrl+I)"},
        {"btnSave", "Save", "Save Palette (Ctrl+S)"},
        {"tbrSeparator1", nullptr, ""},
        {"btnCopyColor", "Copy", "Copy Colour From Selected Colour Mark (F2)"},
        {"btnPasteColor", "Paste", "Paste Colour To Selected Colour Mark (F3)"},
        {"btnFind", "Find", "Find JavaScript Names (F5)"},
        {"btnSeparator2", nullptr, ""},
        {"btnCustomFormat", "Custom", "Custom Format (F8)"},
        {"btnOptions", "Options", "Options (F9)"},
        {"btnSeparator3", nullptr, ""},
        {"btnHelp", "Help", "Help (F1)"},
        {"btnColorProperties", "Properties", "Colour Properties (F4)"},
    };
    int index = 1;
    for (const Button& b : buttons) {
        QAction* action = nullptr;
        if (!b.picture) {
            action = tbrTools->addSeparator();
        } else {
            action = new QAction(ToolbarIcon(QString::fromLatin1(b.picture)), QString::fromLatin1(b.tooltip), this);
            action->setToolTip(QString::fromLatin1(b.tooltip));
            tbrTools->addAction(action);
            const int clicked = index;
            connect(action, &QAction::triggered, this, guarded([this, clicked](bool) { tbrTools_ButtonClick(clicked); }));
            if (QWidget* w = tbrTools->widgetForAction(action))
                w->setObjectName(QString::fromLatin1(b.key));
        }
        action->setObjectName(QString::fromLatin1(b.key));
        m_toolbarButtons[static_cast<size_t>(index)] = action;
        ++index;
    }
}

void FrmMain::buildControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    central->setFixedSize(CentralWidth, CentralHeight);
    fillBackground(central, WindowGrey);
    setCentralWidget(central);

    m_markGroup = new QButtonGroup(this);
    m_markGroup->setExclusive(true);

    picSampleContainer = new QFrame(central);
    picSampleContainer->setObjectName(QStringLiteral("picSampleContainer"));
    picSampleContainer->setGeometry(Margin, ContainerTop, 256 * 3, ContainerHeight);
    fillBackground(picSampleContainer, ContainerGrey);
    picSampleContainer->setEnabled(false);

    for (int i = 0; i < MarkCount; ++i) {
        const int left = Margin + i * ColumnWidth;
        auto* name = new NameBox(central);
        setArrayName(name, "txtName", i);
        name->setGeometry(left + 4, NameTop, ColumnWidth - 8, 22);
        name->setToolTip(QStringLiteral("Click and type a colour name"));
        // "Not JavaScript colour" is wider still; fitting it would widen the whole window at the
        // usual font, so that rare text scrolls as any long name does.
        name->setProperty(FitTextsProperty, QStringList{QStringLiteral("Type a colour name")});
        name->setAccessibleName(QStringLiteral("Name of colour mark %1").arg(i + 1));
        txtName[static_cast<size_t>(i)] = name;
        setNameBackground(i, WhiteColourLong);

        auto* option = new QRadioButton(central);
        setArrayName(option, "optColor", i);
        option->setGeometry(left + ColumnWidth / 2 - 8, OptionTop, 20, 20);
        option->setToolTip(QStringLiteral("Click here to select this colour mark"));
        option->setAccessibleName(QStringLiteral("Select colour mark %1").arg(i + 1));
        m_markGroup->addButton(option, i);
        optColor[static_cast<size_t>(i)] = option;

        auto* sample = new ColourSample(picSampleContainer);
        setArrayName(sample, "picSample", i);
        sample->setGeometry(i * ColumnWidth + 4, 4, ColumnWidth - 8, ContainerHeight - 8);
        sample->setAccessibleName(QStringLiteral("Colour of mark %1").arg(i + 1));
        sample->setEnabled(false);
        picSample[static_cast<size_t>(i)] = sample;

        auto* prop = new QLabel(central);
        setArrayName(prop, "lblColorProp", i);
        prop->setGeometry(left, PropertyTop, ColumnWidth, 18);
        prop->setAlignment(Qt::AlignCenter);
        prop->setProperty(FitTextsProperty, QStringList{QStringLiteral("WFJ")});
        prop->setTextFormat(Qt::PlainText);
        // A screen reader reads the properties themselves; the heading is the description.
        prop->setAccessibleDescription(QStringLiteral("Properties of colour mark %1").arg(i + 1));
        lblColorProp[static_cast<size_t>(i)] = prop;
    }

    lblColorBar = new ColourBar(central);
    lblColorBar->setObjectName(QStringLiteral("lblColorBar"));
    lblColorBar->move(Margin, BarTop);
    lblColorBar->setAccessibleName(QStringLiteral("Colour bar: shades of the selected colour"));

    // Left column: the format list and what is on the clipboard.
    lstAutocopy = new QListWidget(central);
    lstAutocopy->setObjectName(QStringLiteral("lstAutocopy"));
    lstAutocopy->setGeometry(Margin, LowerTop, 250, 212);
    lstAutocopy->setToolTip(QStringLiteral("Select the format you want to copy to the clipboard"));
    lstAutocopy->setSelectionMode(QAbstractItemView::SingleSelection);
    lstAutocopy->setAccessibleName(QStringLiteral("Code format"));
    lstAutocopy->setAccessibleDescription(lstAutocopy->toolTip());

    lblClipboardInfo = new QLabel(QStringLiteral("On the clipboard"), central);
    lblClipboardInfo->setObjectName(QStringLiteral("lblClipboardInfo"));
    lblClipboardInfo->setGeometry(Margin, LowerTop + 218, 250, 18);

    lblClipboard = new QLabel(central);
    lblClipboard->setObjectName(QStringLiteral("lblClipboard"));
    lblClipboard->setGeometry(Margin, LowerTop + 238, 250, 22);
    lblClipboard->setTextFormat(Qt::PlainText);
    lblClipboard->setFrameShape(QFrame::Box);
    lblClipboard->setToolTip(QStringLiteral("This is what you get if you paste right now in another application"));
    lblClipboard->setAccessibleDescription(QStringLiteral("On the clipboard"));
    fillBackground(lblClipboard, Qt::white);
    // The standard formats' codes of a colour with wide digits; a long custom template may still be cut.
    QStringList codes;
    for (int format = 0; format < FormatListTexts().size() - 1; ++format)
        codes << FormatCodeText(format, 255, 204, 0, QString()) << FormatCodeText(format, 88, 88, 88, QString());
    lblClipboard->setProperty(FitTextsProperty, codes);

    // Middle column: the reference palettes and the two modes.
    const int middle = Margin + 266;
    cmdWebsafe = new QPushButton(QStringLiteral("Websafe Palette"), central);
    cmdWebsafe->setObjectName(QStringLiteral("cmdWebsafe"));
    cmdWebsafe->setToolTip(QStringLiteral("Click here to open the Websafe Palette"));
    cmdWebsafe->setGeometry(middle, LowerTop, 200, 28);
    cmdFailsafe = new QPushButton(QStringLiteral("Failsafe Palette"), central);
    cmdFailsafe->setObjectName(QStringLiteral("cmdFailsafe"));
    cmdFailsafe->setToolTip(QStringLiteral("Click here to open the Failsafe Palette"));
    cmdFailsafe->setGeometry(middle, LowerTop + 34, 200, 28);
    cmdJavaScript = new QPushButton(QStringLiteral("JavaScript Palette"), central);
    cmdJavaScript->setObjectName(QStringLiteral("cmdJavaScript"));
    cmdJavaScript->setToolTip(QStringLiteral("Click here to open the JavaScript Palette"));
    cmdJavaScript->setGeometry(middle, LowerTop + 68, 200, 28);

    chkColorPick = new QCheckBox(QStringLiteral("Colour Pick Mode"), central);
    chkColorPick->setObjectName(QStringLiteral("chkColorPick"));
    chkColorPick->setToolTip(QStringLiteral("Uncheck this check box to open palettes"));
    chkColorPick->setGeometry(middle, LowerTop + 110, 200, 22);
    chkJSNamesOnly = new QCheckBox(QStringLiteral("Copy JavaScript Names"), central);
    chkJSNamesOnly->setObjectName(QStringLiteral("chkJSNamesOnly"));
    chkJSNamesOnly->setToolTip(QStringLiteral("Check this check box if you want to copy the JavaScript name instead of the RGB colour code"));
    chkJSNamesOnly->setGeometry(middle, LowerTop + 136, 200, 22);

    // Right column: the scroll bars (or the pick preview in their place) and the value frame.
    const int right = middle + 216;
    const int rightWidth = CentralWidth - Margin - right;
    const auto makeBar = [&](const char* name, const QString& accessible, int top) {
        auto* bar = new QScrollBar(Qt::Horizontal, central);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setGeometry(right, top, rightWidth, 18);
        bar->setAccessibleName(accessible);
        // As on the platform the design comes from: reached by Tab, Right and Up raise.
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setInvertedControls(false);
        return bar;
    };
    hsbRed = makeBar("hsbRed", QStringLiteral("Red"), LowerTop);
    hsbGreen = makeBar("hsbGreen", QStringLiteral("Green"), LowerTop + 24);
    hsbBlue = makeBar("hsbBlue", QStringLiteral("Blue"), LowerTop + 48);

    picPick = new QLabel(central);
    picPick->setObjectName(QStringLiteral("picPick"));
    picPick->setGeometry(right, LowerTop, rightWidth, 66);
    picPick->setAccessibleName(QStringLiteral("Colour under the pointer"));
    picPick->setAutoFillBackground(true);
    picPick->hide();

    frmSet = new QFrame(central);
    frmSet->setObjectName(QStringLiteral("frmSet"));
    frmSet->setFrameShape(QFrame::StyledPanel);
    frmSet->setGeometry(right, LowerTop + 78, rightWidth, 80);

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
    cmdSetColor->setGeometry(rightWidth - 60, 26, 50, 26);
    cmdSetColor->setEnabled(false);

    // The scroll bars and the colour bar come after the name boxes and marks, before the
    // format list; the rest keeps the order the controls were made in.
    QWidget::setTabOrder(optColor[MarkCount - 1], hsbRed);
    QWidget::setTabOrder(hsbRed, hsbGreen);
    QWidget::setTabOrder(hsbGreen, hsbBlue);
    QWidget::setTabOrder(hsbBlue, lblColorBar);
    QWidget::setTabOrder(lblColorBar, lstAutocopy);

    tmrClip = new QTimer(this);
    tmrClip->setObjectName(QStringLiteral("tmrClip"));
    tmrClip->setInterval(200);
    tmrClip->setTimerType(Qt::CoarseTimer);
}

void FrmMain::fitLayoutToFont()
{
    QWidget* central = centralWidget();
    // A name box first takes the free space of its column, centred in it.
    for (NameBox* name : txtName) {
        const QRect r = name->geometry();
        const int column = Margin + name->property("index").toInt() * ColumnWidth;
        const int width = qBound(r.width(), textFitSize(name).width(), ColumnWidth - 2);
        name->setGeometry(column + (ColumnWidth - width) / 2, r.top(), width, r.height());
    }
    // The bar's cells are whole pixels wide: the layout grows in steps of a third.
    const double needed = textFitFactor(central);
    const int cellWidth = qMax(ColourBar::CellWidth, static_cast<int>(std::ceil(ColourBar::CellWidth * needed - 1e-9)));
    if (cellWidth == ColourBar::CellWidth)
        return;
    const double factor = double(cellWidth) / ColourBar::CellWidth;
    scaleChildGeometry(central, factor);
    lblColorBar->setCellSize(QSize(cellWidth, static_cast<int>(std::lround(ColourBar::CellHeight * factor))));
    lblColorBar->move(static_cast<int>(std::lround(Margin * factor)), static_cast<int>(std::lround(BarTop * factor)));
    central->setFixedSize(static_cast<int>(std::lround(CentralWidth * factor)),
                          static_cast<int>(std::lround(CentralHeight * factor)));
}

} // namespace huebix
