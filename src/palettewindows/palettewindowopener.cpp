// SPDX-License-Identifier: GPL-3.0-or-later
#include "palettewindows/palettewindowopener.h"

#include "palettewindows/frmfailsafe.h"
#include "palettewindows/frmjavascript.h"
#include "palettewindows/frmwebsafe.h"
#include "platform/screenfit.h"

#include <utility>

namespace huebix {

namespace {

// A closed window is hidden at once but deleted only later; until then it counts as gone.
template <typename Form>
bool isOpen(const QPointer<Form>& window)
{
    return !window.isNull() && window->isVisible();
}

void bringForward(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

template <typename Form, typename Create>
Form* open(QPointer<Form>& window, Create create)
{
    if (isOpen(window)) {
        bringForward(window);
    } else {
        // A window shown for the first time comes up on top of the others.
        window = create();
        window->show();
        keepWindowOnScreen(window);
        window->activateWindow();
    }
    return window;
}

template <typename Form>
Form* openOrNull(const QPointer<Form>& window)
{
    return isOpen(window) ? window.data() : nullptr;
}

} // namespace

PaletteWindowOpener::PaletteWindowOpener(ApplyColour applyColour)
    : m_applyColour(std::move(applyColour))
{
}

PaletteWindowOpener::~PaletteWindowOpener()
{
    delete m_websafe.data();
    delete m_failsafe.data();
    delete m_javaScript.data();
}

FrmWebsafe* PaletteWindowOpener::openWebsafe()
{
    return open(m_websafe, [this] { return new FrmWebsafe(m_applyColour); });
}

FrmFailsafe* PaletteWindowOpener::openFailsafe()
{
    return open(m_failsafe, [this] { return new FrmFailsafe(m_applyColour); });
}

FrmJavaScript* PaletteWindowOpener::openJavaScript(int sortIndex)
{
    return open(m_javaScript, [this, sortIndex] { return new FrmJavaScript(sortIndex, m_applyColour); });
}

FrmWebsafe* PaletteWindowOpener::websafe() const
{
    return openOrNull(m_websafe);
}

FrmFailsafe* PaletteWindowOpener::failsafe() const
{
    return openOrNull(m_failsafe);
}

FrmJavaScript* PaletteWindowOpener::javaScript() const
{
    return openOrNull(m_javaScript);
}

void PaletteWindowOpener::closeAll()
{
    for (QWidget* window : {static_cast<QWidget*>(m_websafe.data()),
                            static_cast<QWidget*>(m_failsafe.data()),
                            static_cast<QWidget*>(m_javaScript.data())}) {
        if (window != nullptr)
            window->close();
    }
}

} // namespace huebix
