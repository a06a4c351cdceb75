// SPDX-License-Identifier: GPL-3.0-or-later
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
class QCheckBox;
class QDialog;
class QPushButton;
class QToolBar;
class QWindow;

namespace huebix {

class ClipboardCopier;
class ColourBar;
class ColourDetailsOpener;
class EditingPanel;
class HTMLHelp;
class MarksRow;
class PaletteWindowOpener;
class PickFromScreen;
class RegistryStringHandler;
class ScreenPick;

// The main window: six colour marks, the editing controls, the colour bar and the
// clipboard auto-copy. It lives for the whole run and owns every other window. It holds the
// palette and the settings; its parts (marks row, colour bar, editing panel, copier, screen
// pick) each keep their own controls and report to it, and it passes each change on.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load: colour-depth check, settings, the default palette.
    explicit FrmMain(PlatformServices services, QWidget* parent = nullptr);
    ~FrmMain() override;

    // True when the marks differ from the palette as last opened, saved or filled afresh.
    bool isPaletteChanged() const;
    // The six names as the name boxes show them.
    MarkNameTable shownNames() const;
    // Sets hsbRed, hsbGreen and hsbBlue in that order: the one way the selected colour changes.
    void setScrollBars(int red, int green, int blue);
    // The colour the scroll bars hold: the selected mark's colour.
    Rgb scrollBarColour() const;
    // The palette document, for the windows and dialogs the main window opens.
    const PaletteState& paletteState() const { return m_palette; }
    // The settings as the main window holds them.
    const Settings& settings() const { return m_settings; }
    // The one unexpected-error path: one message, every window closed without a save prompt.
    void handleUnexpectedError();
    // Tools > Pick From Screen: picks one pixel by click into the selected mark; false, and
    // nothing starts, while a pick runs.
    bool pickFromScreen();

    // The steps that tests and benchmarks drive without a user or the clock, and the state they
    // check. The program itself never uses it; everything else a test does goes through the
    // controls and actions by their names.
    class TestSeam {
    public:
        explicit TestSeam(FrmMain& window)
            : m_window(window)
        {
        }
        // One 200 ms tick of the clipboard timer.
        void tickClipboard();
        // The window gains the activation from another window of the program.
        void activate();
        // The window loses the activation to another window of the program.
        void deactivate();
        // A click on one cell of the colour bar.
        void clickColourBar(int cell);
        // Fills the marks afresh from the loaded palette, under the caption of fileName
        // (empty: a new palette).
        void fillColourMarks(const QString& fileName);
        // Timer ticks since the last change of the clipboard code (3: written).
        int clipboardTicks() const;
        // True in the JavaScript-name mode of the copier.
        bool copiesJavaScriptNames() const;
        // The colour bar's cells, darkest first.
        const std::array<Rgb, 256>& colourBar() const;
        // The colour last read by a screen pick.
        Rgb pickColour() const;

    private:
        FrmMain& m_window;
    };
    // The test seam of this window.
    TestSeam testSeam() { return TestSeam(*this); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Construction of the controls, menus and toolbar (frmmain_layout.cpp).
    void buildMenus();
    void buildToolbar();
    // The central area: the marks row, the colour bar, the copier, the palette buttons, the
    // editing panel and screen picking, in the order of the focus chain.
    void buildControls();
    void buildColourBar(QWidget* central);
    void buildPaletteButtons(QWidget* central);
    // Grows the fixed layout until every text in it fits, within the room the screen has.
    void fitLayoutToFont();
    void connectControls();
    void load();
    void checkColourDepth();
    void lockWindowRedraw();
    void unlockWindowRedraw();
    void onFocusWindowChanged(QWindow* window);
    // Shows a dialog of the program modally, with the main window's deactivation and activation around it.
    void runModal(QDialog& dialog);

    // Life cycle.
    void formActivated();
    void formDeactivated();
    // Sets cancel to keep the window open.
    void queryUnload(bool& cancel);
    void unload();

    // The palette's marks (frmmain_marks.cpp).
    void resetColourMarks();
    // Puts loadedColours and loadedNames into the marks and the snapshot, selects mark 0,
    // refreshes the display and names the palette: the part of a fill that start-up shares.
    void showLoadedMarks(const QString& fileName);
    // The marks afresh from the loaded palette, named fileName (empty: a new palette).
    void fillColourMarks(const QString& fileName);
    // The caption of the palette named fileName, and whether it is new (empty fileName).
    void showPaletteName(const QString& fileName);
    void copyColour();
    void pasteColour();

    // The selected colour's display (frmmain_display.cpp).
    void updateColourDisplay(int red, int green, int blue);
    void selectMark(int index);
    void colourBarClicked(int index);
    void radixChanged();
    void colourPickModeToggled();
    void setFileOpenCommandsEnabled(bool enabled);

    // File commands (frmmain_files.cpp, frmmain_exchange.cpp).
    void newPalette();
    void openPalette();
    void openPaletteInTextEditor();
    bool askToSaveChangedPalette();
    // Save and Save As; false when the file was not written (a failed save, a cancelled dialog).
    bool savePalette();
    bool savePaletteAs();
    bool writePaletteFile(const QString& path);
    QString showSaveDialog();
    QString showOpenDialog();
    QString showNotepadDialog();
    QString dialogInitialFolder();
    void exportPalette();
    void importPalette();
    // A colour dropped on a sample: selects that mark and sets the colour.
    void dropColourOnMark(int index, const Rgb& colour);
    void connectExchange();

    // Tools, Help and the reference palettes (frmmain_dialogs.cpp, frmmain_reports.cpp).
    void showCustomFormat();
    void showOptions();
    void showColourDetails();
    void showHelp();
    void visitHomePage();
    void showAbout();
    void showColourProperties();
    void findJavaScriptNames();
    void openWebsafePalette();
    void openFailsafePalette();
    void openJavaScriptPalette();

    PlatformServices m_services;

    // Palette document and settings.
    PaletteState m_palette;
    bool m_paletteIsNew = true; // never saved nor opened: Save asks for a file
    Settings m_settings;
    std::unique_ptr<RegistryStringHandler> m_settingsStore;
    std::unique_ptr<HTMLHelp> m_helpViewer;

    // The unexpected-error path.
    bool m_errorHandlingArmed = false;
    bool m_closingAfterError = false;
    bool m_errorMessageShown = false;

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

    // Toolbar, and the buttons whose state follows the window's.
    QToolBar* tbrTools = nullptr;
    QAction* btnOpen = nullptr;
    QAction* btnOpenInNotepad = nullptr;
    QAction* btnPasteColor = nullptr;

    // The parts of the central area, and the controls the window keeps itself.
    MarksRow* m_marks = nullptr;
    ColourBar* lblColorBar = nullptr;
    ClipboardCopier* m_copier = nullptr;
    QPushButton* cmdWebsafe = nullptr;
    QPushButton* cmdFailsafe = nullptr;
    QPushButton* cmdJavaScript = nullptr;
    QCheckBox* chkColorPick = nullptr;
    EditingPanel* m_editing = nullptr;
    ScreenPick* m_screenPick = nullptr;
    PickFromScreen* m_pickFromScreen = nullptr;
    void buildPickFromScreen(); // frmmain_pickfromscreen.cpp

    std::unique_ptr<PaletteWindowOpener> m_paletteWindows;
    std::unique_ptr<ColourDetailsOpener> m_colourDetails;
};

} // namespace huebix
