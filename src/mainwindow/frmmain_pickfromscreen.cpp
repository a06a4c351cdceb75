// SPDX-License-Identifier: GPL-3.0-or-later
// Picking one pixel by click from the Tools menu and the toolbar, and the loupe's code.
#include "mainwindow/frmmain.h"

#include "colour/codeformats.h"
#include "mainwindow/pickfromscreen.h"
#include "mainwindow/screenpick.h"

#include <QMenu>
#include <QToolBar>

namespace huebix {

void FrmMain::buildPickFromScreen()
{
    // The loupe shows the code in the standard format of the settings, as they stand then.
    const auto codeText = [this](const Rgb& colour) {
        return formatCodeText(m_settings.formatIndex, colour, m_settings.customFormat);
    };
    m_screenPick->setCodeText(codeText);

    PickFromScreen::Hooks hooks;
    hooks.apply = [this](const Rgb& c) { setScrollBars(c.red, c.green, c.blue); };
    hooks.codeText = codeText;
    hooks.otherPickRunning = [this] { return m_screenPick->isPicking(); };
    m_pickFromScreen = new PickFromScreen(m_services.display, m_services.messages, this,
                                          findChild<QMenu*>(QStringLiteral("mnuTools")), tbrTools,
                                          std::move(hooks));
}

bool FrmMain::pickFromScreen()
{
    return m_pickFromScreen->pick();
}

} // namespace huebix
