// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourdetails/colourdetailsopener.h"

#include <QScreen>

#include <algorithm>
#include <utility>

namespace huebix {

ColourDetailsOpener::ColourDetailsOpener(ClipboardService& clipboard, QWidget* owner, Source source)
    : m_clipboard(clipboard)
    , m_owner(owner)
    , m_source(std::move(source))
{
    m_deferred.setSingleShot(true);
    m_deferred.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_deferred, &QTimer::timeout, [this] {
        if (FrmColourDetails* open = window())
            open->showColours(m_source());
    });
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
    if (m_prepare)
        m_prepare(m_window);
    m_window->showColours(m_source());
    placeWindow();
    m_window->show();
    m_window->activateWindow();
    return m_window;
}

void ColourDetailsOpener::refresh()
{
    FrmColourDetails* open = window();
    if (!open)
        return;
    if (m_defer && m_defer()) {
        // A drag changes the colour faster than the screen shows it, and the user watches
        // the main window: the details catch up every third frame, in one pass.
        if (!m_deferred.isActive()) {
            const QScreen* screen = open->screen();
            const qreal rate = screen && screen->refreshRate() >= 1.0 ? screen->refreshRate() : 60.0;
            m_deferred.start(static_cast<int>(3000.0 / rate));
        }
        return;
    }
    m_deferred.stop();
    open->showColours(m_source());
}

QRect ColourDetailsOpener::placeBeside(const QRect& ownerFrame, const QSize& frameSize, const QRect& available)
{
    const int gap = 8;
    const int rightRoom = available.right() - ownerFrame.right() - gap;
    const int leftRoom = ownerFrame.left() - available.left() - gap;
    int x = 0;
    if (frameSize.width() <= rightRoom)
        x = ownerFrame.right() + 1 + gap;
    else if (frameSize.width() <= leftRoom)
        x = ownerFrame.left() - gap - frameSize.width();
    else if (rightRoom >= leftRoom)
        x = available.right() + 1 - frameSize.width();
    else
        x = available.left();
    int y = ownerFrame.top();
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - frameSize.width()));
    y = std::clamp(y, available.top(), std::max(available.top(), available.bottom() + 1 - frameSize.height()));
    return QRect(QPoint(x, y), frameSize);
}

void ColourDetailsOpener::placeWindow()
{
    if (!m_owner)
        return;
    QScreen* screen = m_owner->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame is not known before the window is first shown: the owner's borders stand in for it.
    const QRect ownerFrame = m_owner->frameGeometry();
    const QSize borders = ownerFrame.size() - m_owner->geometry().size();
    // Never taller or wider than the area: the rows scroll instead.
    const QSize client = m_window->sizeHint().boundedTo(available.size() - borders);
    m_window->resize(client);
    const QRect frame = placeBeside(ownerFrame, client + borders, available);
    m_window->move(frame.topLeft());
}

FrmColourDetails* ColourDetailsOpener::window() const
{
    // A closed window is hidden at once but deleted only later; until then it counts as gone.
    return !m_window.isNull() && m_window->isVisible() ? m_window.data() : nullptr;
}

} // namespace huebix
