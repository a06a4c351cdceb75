// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palettewindows/applycolour.h"

#include <QPointer>
#include <QWidget>

namespace huebix {

class FrmFailsafe;
class FrmJavaScript;
class FrmWebsafe;

// Opens the three palette windows for the main window's buttons: modeless and without
// an owner, loading a window only when it is not open; an open one is brought forward.
class PaletteWindowOpener {
public:
    // applyColour is handed to every window it loads.
    explicit PaletteWindowOpener(ApplyColour applyColour);
    // Deletes any window still open, so none outlives the main window's colour callback.
    ~PaletteWindowOpener();

    PaletteWindowOpener(const PaletteWindowOpener&) = delete;
    PaletteWindowOpener& operator=(const PaletteWindowOpener&) = delete;

    FrmWebsafe* openWebsafe();
    FrmFailsafe* openFailsafe();
    // sortIndex picks the first order only when the window is loaded now.
    FrmJavaScript* openJavaScript(int sortIndex);

    // The open windows, or null.
    FrmWebsafe* websafe() const;
    FrmFailsafe* failsafe() const;
    FrmJavaScript* javaScript() const;

    // Closes (unloads) every open palette window.
    void closeAll();

private:
    ApplyColour m_applyColour;
    QPointer<FrmWebsafe> m_websafe;
    QPointer<FrmFailsafe> m_failsafe;
    QPointer<FrmJavaScript> m_javaScript;
};

} // namespace huebix
