// SPDX-License-Identifier: GPL-3.0-or-later
// Colour Pick Mode: the check box that lets the selected sample start a screen pick.
#include "mainwindow/frmmain.h"

#include "mainwindow/marksrow.h"
#include "mainwindow/screenpick.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>

namespace huebix {

void FrmMain::colourPickModeToggled()
{
    const bool on = chkColorPick->isChecked();
    m_marks->setSamplesEnabled(on);
    setFileOpenCommandsEnabled(!on);
}

void FrmMain::setFileOpenCommandsEnabled(bool enabled)
{
    mnuFileOpen->setEnabled(enabled);
    mnuFileOpenInNotepad->setEnabled(enabled);
    mnuFileImport->setEnabled(enabled);
    btnOpen->setEnabled(enabled);
    btnOpenInNotepad->setEnabled(enabled);
    const QString locked = QStringLiteral("Uncheck the check box Colour Pick Mode to enable");
    btnOpen->setToolTip(enabled ? QStringLiteral("Open Palette In Huebix (Ctrl+O)") : locked);
    btnOpenInNotepad->setToolTip(enabled ? QStringLiteral("Open Palette In Notepad (Ctrl+I)") : locked);
    // Import opens a file too, and is locked with the two Open commands; the menu tells why.
    for (QAction* command : {mnuFileOpen, mnuFileOpenInNotepad, mnuFileImport}) {
        command->setToolTip(enabled ? QString() : locked);
        command->setStatusTip(enabled ? QString() : locked);
    }
}

} // namespace huebix
