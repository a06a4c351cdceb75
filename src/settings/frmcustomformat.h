// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace huebix {

class HTMLHelp;
class RegistryStringHandler;
struct Settings;

// The Custom Format dialog: edits the custom template, with ten buttons that insert the
// channel tokens at the caret. Loads the settings when it is created (which may report
// and restore unusable ones); OK stores the template, Cancel, Escape and the close box
// store nothing, Help shows the dialog's help topic. Show it with exec().
class FrmCustomFormat : public QDialog {
    Q_OBJECT
public:
    FrmCustomFormat(Settings& settings, RegistryStringHandler& store, PlatformServices& services,
                    HTMLHelp& helpViewer, bool copyJavaScriptNames, QWidget* owner = nullptr);

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QPushButton* addTokenButton(const char* name, const QString& caption, const QString& toolTip,
                                const QString& token);
    // Loads the settings (reporting unusable ones) and shows the stored template.
    void load(bool copyJavaScriptNames);
    // A token button: the token replaces the template's selection, or goes in at the caret.
    void insertToken(const QString& token);
    // OK: stores the template and closes the dialog.
    void acceptChanges();
    // Help: the dialog's help topic.
    void showHelp();

    Settings& m_settings;
    RegistryStringHandler& m_store;
    PlatformServices m_services;
    HTMLHelp& m_helpViewer;

    // The template's selection as it was when the text box last lost the focus: the
    // text box clears its selection then, but a token button must still replace it.
    int m_selectionStart = 0;
    int m_selectionLength = 0;

    QLineEdit* txtFormat = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
};

} // namespace huebix
