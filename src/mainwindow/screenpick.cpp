#include "mainwindow/screenpick.h"

#include "mainwindow/frmmain.h"

namespace huebix {

ScreenPick::ScreenPick(FrmMain& window)
    : QObject(&window)
    , m_window(window)
{
}

ScreenPick::~ScreenPick() = default;

} // namespace huebix
