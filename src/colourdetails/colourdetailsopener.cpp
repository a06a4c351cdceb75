// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourdetails/colourdetailsopener.h"

#include <utility>

namespace huebix {

ColourDetailsOpener::ColourDetailsOpener(ClipboardService& clipboard, QWidget* owner, Source source)
    : m_clipboard(clipboard)
    , m_owner(owner)
    , m_source(std::move(source))
{
}

FrmColourDetails* ColourDetailsOpener::open()
{
    if (FrmColourDetails* open = window()) {
        if (open->isMinimized())
            open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->raise();
        open->activateWindow();
        return open;
    }
    m_window = new FrmColourDetails(m_clipboard, m_owner);
    m_window->showColours(m_source());
    m_window->show();
    m_window->activateWindow();
    return m_window;
}

void ColourDetailsOpener::refresh()
{
    if (FrmColourDetails* open = window())
        open->showColours(m_source());
}

FrmColourDetails* ColourDetailsOpener::window() const
{
    // A closed window is hidden at once but deleted only later; until then it counts as gone.
    return !m_window.isNull() && m_window->isVisible() ? m_window.data() : nullptr;
}

} // namespace huebix
