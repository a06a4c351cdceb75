// SPDX-License-Identifier: GPL-3.0-or-later
// Colour Pick Mode: the check box that lets the selected sample start a screen pick.
#include "mainwindow/frmmain.h"

#include "mainwindow/marksrow.h"
#include "mainwindow/screenpick.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>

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
    const QString locked = QStringLiteral("Uncheck the check box Colour Pick Mode to enable");
    // Import opens a file too, and is locked with the two Open commands. The menu shows
    // tooltips only while they are locked, as the reason; the toolbar always shows its own.
    for (QAction* command : {mnuFileOpen, mnuFileOpenInNotepad, mnuFileImport}) {
        command->setToolTip(enabled ? commandToolTip(command) : locked);
        command->setStatusTip(enabled ? QString() : locked);
    }
    if (auto* fileMenu = menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile")))
        fileMenu->setToolTipsVisible(!enabled);
}

} // namespace huebix
