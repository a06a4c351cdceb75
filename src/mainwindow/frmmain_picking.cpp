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
    const QString locked = QStringLiteral("Uncheck the check box Colour Pick Mode to enable");
    mnuFileOpen->setToolTip(enabled ? commandToolTip(mnuFileOpen) : locked);
    mnuFileOpenInNotepad->setToolTip(enabled ? commandToolTip(mnuFileOpenInNotepad) : locked);
}

} // namespace huebix
