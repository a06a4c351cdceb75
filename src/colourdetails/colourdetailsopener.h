// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colourdetails/frmcolourdetails.h"

#include <QPointer>
#include <functional>

namespace huebix {

// Opens the one Colour Details window of a main window and keeps it following the marks.
class ColourDetailsOpener {
public:
    using Source = std::function<ColourDetailsInput()>;

    // owner owns the window; source tells what the marks are now.
    ColourDetailsOpener(ClipboardService& clipboard, QWidget* owner, Source source);

    ColourDetailsOpener(const ColourDetailsOpener&) = delete;
    ColourDetailsOpener& operator=(const ColourDetailsOpener&) = delete;

    // Loads and shows the window, or brings the open one to the front.
    FrmColourDetails* open();

    // Shows the marks as they are now, when the window is open; cheap when it is not.
    void refresh();

    // The open window, or null.
    FrmColourDetails* window() const;

private:
    ClipboardService& m_clipboard;
    QWidget* m_owner;
    Source m_source;
    QPointer<FrmColourDetails> m_window;
};

} // namespace huebix
