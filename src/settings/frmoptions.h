// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/announcer.h"
#include "platform/services.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace huebix {

class RegistryStringHandler;
struct Settings;

// The Options dialog: standard format (with an example), standard folder, JavaScript
// palette sort order and the prompt to save on exit. Loads the settings when it is
// created (which may report and restore unusable ones); OK stores the four choices,
// Cancel, Escape and the close box store nothing. Show it with exec().
class FrmOptions : public QDialog {
    Q_OBJECT
public:
    FrmOptions(Settings& settings, RegistryStringHandler& store, PlatformServices& services,
               bool copyJavaScriptNames, QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    // The format list coming into focus says which format is chosen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Fixes the window size: the client area of the layout, or more where its texts need it.
    void fitToFont();
    // Loads the settings (reporting unusable ones) into the controls.
    void load(bool copyJavaScriptNames);
    // On every show: selects the stored standard format and shows its example.
    void showStoredFormat();
    // The example of the format chosen in the list.
    void showExample();
    // Change: the folder chooser, starting in the folder shown.
    void chooseFolder();
    // OK: stores the four choices and closes the dialog.
    void acceptChanges();

    Settings& m_settings;
    RegistryStringHandler& m_store;
    PlatformServices m_services;

    QLabel* lblStandardFormat = nullptr;
    QListWidget* lstStandardFormat = nullptr;
    QGroupBox* fraExample = nullptr;
    QLabel* lblExample = nullptr;
    QGroupBox* fraStandardFolder = nullptr;
    QLabel* lblSelectedStandardFolder = nullptr;
    QPushButton* cmdChange = nullptr;
    QGroupBox* fraSortOrder = nullptr;
    QRadioButton* optAlphabetically = nullptr;
    QRadioButton* optDotNet = nullptr;
    QGroupBox* fraPromptToSave = nullptr;
    QRadioButton* optYes = nullptr;
    QRadioButton* optNo = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    Announcer m_announcer; // says the chosen format and its example to a screen reader
};

} // namespace huebix
