// Colour Pick Mode: the check box that lets the selected sample start a screen pick.
#include "mainwindow/frmmain.h"

#include "mainwindow/mainwindowtexts.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>

namespace huebix {

void FrmMain::chkColorPick_Click()
{
    const bool on = chkColorPick->isChecked();
    picSampleContainer->setEnabled(on);
    setFileOpenCommandsEnabled(!on);
}

void FrmMain::setFileOpenCommandsEnabled(bool enabled)
{
    mnuFileOpen->setEnabled(enabled);
    mnuFileOpenInNotepad->setEnabled(enabled);
    mnuFileImport->setEnabled(enabled);
    m_toolbarButtons[2]->setEnabled(enabled);
    m_toolbarButtons[3]->setEnabled(enabled);
    const QString locked = QStringLiteral("Uncheck the check box Colour Pick Mode to enable");
    m_toolbarButtons[2]->setToolTip(enabled ? QStringLiteral("Open Palette In Huebix (Ctrl+O)") : locked);
    m_toolbarButtons[3]->setToolTip(enabled ? QStringLiteral("Open Palette In Notepad (Ctrl+I)") : locked);
}

QString FrmMain::pickToolTip()
{
    // Where the desktop's own picker does the picking a click is all it takes.
    if (m_services.display.picksThroughDesktop())
        return ClickPickToolTip;
    return DragPickToolTip;
}

} // namespace huebix
