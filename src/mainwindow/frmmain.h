#pragma once

#include "colour/rgb.h"
#include "palette/palettestate.h"
#include "platform/services.h"
#include "settings/settings.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QToolBar;
class QWindow;

namespace huebix {

class ColourBar;
class ColourDetailsOpener;
class ColourSample;
class HTMLHelp;
class NameBox;
class PaletteWindowOpener;
class RegistryStringHandler;
class ScreenPick;
class ValueBox;

// The main window: six colour marks, the editing controls, the colour bar and the
// clipboard auto-copy. It lives for the whole run and owns every other window.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load: colour-depth check, settings, the default palette.
    explicit FrmMain(PlatformServices services, QWidget* parent = nullptr);
    ~FrmMain() override;

    // --- Palette and marks -------------------------------------------------------
    void ResetColourMarks();
    void FillColourMarks(const QString& caption);
    bool IsPaletteChanged() const;
    MarkNameTable shownNames() const;

    // --- Commands (menus and toolbar) ------------------------------------------
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileOpenInNotepad_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExport_Click();
    void mnuFileImport_Click();
    // A colour dropped on a sample: selects that mark and sets the colour.
    void picSample_Drop(int index, const Rgb& colour);
    void mnuFileExit_Click();
    void mnuEditCopyColor_Click();
    void mnuEditPasteColor_Click();
    void mnuEditFind_Click();
    void mnuToolsCustomFormat_Click();
    void mnuToolsOptions_Click();
    void mnuToolsColourDetails_Click();
    void mnuHelpHelp_Click();
    void mnuHomePage_Click();
    void mnuHelpColorProperties_Click();
    void mnuHelpAboutHuebix_Click();
    void tbrTools_ButtonClick(int index);
    void cmdWebsafe_Click();
    void cmdFailsafe_Click();
    void cmdJavaScript_Click();

    // --- Life cycle --------------------------------------------------------------
    void Form_Activate();
    void Form_Deactivate();
    // Sets cancel to keep the window open.
    void Form_QueryUnload(bool& cancel);
    void Form_Unload();
    // The one unexpected-error path: one message, every window closed without a save prompt.
    void HandleUnexpectedError();

    // --- Editing and display -----------------------------------------------------
    void UpdateColourDisplay(int red, int green, int blue);
    void ValidateDecimalValues();
    void ValidateHexValues();
    void cmdSetColor_Click();
    void optColor_Click(int index);
    void lblColorBar_Click(int index);
    void CopyColourCode(int red, int green, int blue);
    void RefreshPropertyMarks();
    void tmrClip_Timer();
    void chkJSNamesOnly_Click();
    void chkColorPick_Click();
    // Sets hsbRed, hsbGreen and hsbBlue in that order: the one way the selected colour changes.
    void setScrollBars(int red, int green, int blue);
    Rgb scrollBarColour() const;

    // --- State, for the windows and dialogs the main window opens ------------------
    const PaletteState& paletteState() const { return m_palette; }
    const Settings& settings() const { return m_settings; }
    bool copyJavaScriptNames() const { return CopyJavaScriptNames; }
    int clipboardTicks() const { return ClipboardTicks; }
    const std::array<Rgb, 256>& colourBar() const { return ColourBar_; }
    Rgb pickColour() const { return Rgb{PickRed, PickGreen, PickBlue}; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class ScreenPick;

    // Construction of the controls, menus and toolbar (frmmain_layout.cpp).
    void buildMenus();
    void buildToolbar();
    void buildControls();
    // Grows the fixed layout, in whole pixels per colour bar cell, until every text in it fits.
    void fitLayoutToFont();
    void connectControls();
    void Form_Load();
    // Puts LoadedColours and LoadedNames into the marks and the snapshot, selects mark 0,
    // refreshes the display and sets the caption: the part of a fill that start-up shares.
    void showLoadedMarks(const QString& caption);
    void CheckColourDepth();
    void LockWindowRedraw();
    void UnlockWindowRedraw();
    void PutClipboardText();
    void onFocusWindowChanged(QWindow* window);
    // Shows a dialog of the program modally, with the main window's deactivation and activation around it.
    void runModal(QDialog& dialog);

    // Handlers of the controls.
    void scrollBarChanged();
    void optSetDec_Click();
    void optSetHex_Click();
    void valueBox_Change();
    // Sets a value box's text only when it differs, so unchanged boxes do no work.
    void setValueBoxText(ValueBox* box, const QString& text);
    void valueBox_KeyDownEnter(ValueBox* box);
    // Reads the three value boxes with parse (-1 for bad text) and applies them, or reports the first bad one.
    void checkValueBoxes(int (*parse)(const QString& text), const QString& message);
    void lstAutocopy_Click();
    void txtName_Change(int index);
    void txtName_Click(int index);
    void txtName_DblClick(int index);
    void txtName_GotFocus(int index, bool byTab);
    void txtName_LostFocus(int index);
    void setNameBackground(int index, qint32 colour);
    qint32 nameBackground(int index) const;
    void setFileOpenCommandsEnabled(bool enabled);
    // The selected sample's tooltip: what a press on it does on this desktop.
    QString pickToolTip();

    // File commands (frmmain_files.cpp).
    bool askToSaveChangedPalette();
    // Save and Save As; false when the file was not written (a failed save, a cancelled dialog).
    bool savePalette();
    bool savePaletteAs();
    bool WritePaletteFile(const QString& path);
    QString ShowSaveDialog();
    QString ShowOpenDialog();
    QString ShowNotepadDialog();
    QString dialogInitialFolder();
    // Palette exchange with other programs (frmmain_exchange.cpp).
    void connectExchange();

    PlatformServices m_services;

    // Palette document and settings.
    PaletteState m_palette;
    Settings m_settings;
    std::unique_ptr<RegistryStringHandler> SettingsStore;
    std::unique_ptr<HTMLHelp> HelpViewer;

    // Guard flags and counters.
    bool ErrorHandlingArmed = false;
    bool ClosingAfterError = false;
    bool ErrorMessageShown = false;
    bool ScrollEventsActive = false;
    bool ValueBoxEventsActive = false;
    bool NameFlaggingActive = false;
    bool SelectNameOnClick = false;
    bool FindWritingNames = false;
    bool CopyJavaScriptNames = false;
    qint32 ClipboardTicks = 0;
    std::array<Rgb, 256> ColourBar_{};
    int PickRed = 0;
    int PickGreen = 0;
    int PickBlue = 0;

    // Window activation between the program's own windows.
    QPointer<QWidget> m_lastActiveForm;
    bool m_firstActivationDone = false;
    bool m_unloaded = false;

    // Menus.
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileOpenInNotepad = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileExport = nullptr;
    QAction* mnuFileImport = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuEditCopyColor = nullptr;
    QAction* mnuEditPasteColor = nullptr;
    QAction* mnuEditFind = nullptr;
    QAction* mnuToolsCustomFormat = nullptr;
    QAction* mnuToolsOptions = nullptr;
    QAction* mnuToolsColourDetails = nullptr;
    QAction* mnuHelpHelp = nullptr;
    QAction* mnuHomePage = nullptr;
    QAction* mnuHelpColorProperties = nullptr;
    QAction* mnuHelpAboutHuebix = nullptr;

    // Toolbar: buttons by their index 1..14 (separators hold their separator actions).
    QToolBar* tbrTools = nullptr;
    std::array<QAction*, 15> m_toolbarButtons{};

    // Controls.
    std::array<NameBox*, MarkCount> txtName{};
    std::array<QRadioButton*, MarkCount> optColor{};
    QButtonGroup* m_markGroup = nullptr;
    QFrame* picSampleContainer = nullptr;
    std::array<ColourSample*, MarkCount> picSample{};
    std::array<QLabel*, MarkCount> lblColorProp{};
    ColourBar* lblColorBar = nullptr;
    QListWidget* lstAutocopy = nullptr;
    QLabel* lblClipboardInfo = nullptr;
    QLabel* lblClipboard = nullptr;
    QPushButton* cmdWebsafe = nullptr;
    QPushButton* cmdFailsafe = nullptr;
    QPushButton* cmdJavaScript = nullptr;
    QCheckBox* chkColorPick = nullptr;
    QCheckBox* chkJSNamesOnly = nullptr;
    QScrollBar* hsbRed = nullptr;
    QScrollBar* hsbGreen = nullptr;
    QScrollBar* hsbBlue = nullptr;
    QLabel* picPick = nullptr;
    QFrame* frmSet = nullptr;
    QRadioButton* optSetDec = nullptr;
    QRadioButton* optSetHex = nullptr;
    ValueBox* txtSetRed = nullptr;
    ValueBox* txtSetGreen = nullptr;
    ValueBox* txtSetBlue = nullptr;
    QPushButton* cmdSetColor = nullptr;
    QTimer* tmrClip = nullptr;

    ScreenPick* m_screenPick = nullptr; // owned as a child object
    std::unique_ptr<PaletteWindowOpener> m_paletteWindows;
    std::unique_ptr<ColourDetailsOpener> m_colourDetails;
};

} // namespace huebix
