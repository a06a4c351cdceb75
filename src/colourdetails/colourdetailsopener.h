// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colourdetails/frmcolourdetails.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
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

    // Shows the marks as they are now, when the window is open; cheap when it is not. While
    // the deferral test says so (a drag is under way), the window follows every third
    // display frame instead, with the marks as they are then.
    void refresh();
    void setDeferralTest(std::function<bool()> defer) { m_defer = std::move(defer); }
    // True while a deferred refresh waits for its frame.
    bool isDeferring() const { return m_deferred.isActive(); }

    // The open window, or null.
    FrmColourDetails* window() const;

    // Called with each new window before it is first shown, for the owner's own hooks.
    void setPreparation(std::function<void(FrmColourDetails*)> prepare) { m_prepare = std::move(prepare); }

    // Where a window of this size goes beside the owner's frame: to its right where it fits
    // in the available area of the owner's screen, else to its left, else at the side with
    // more room; always whole inside the area where it is not larger than it.
    static QRect placeBeside(const QRect& ownerFrame, const QSize& frameSize, const QRect& available);

private:
    void placeWindow();

    ClipboardService& m_clipboard;
    QWidget* m_owner;
    Source m_source;
    std::function<void(FrmColourDetails*)> m_prepare;
    std::function<bool()> m_defer;
    QTimer m_deferred;
    QPointer<FrmColourDetails> m_window;
};

} // namespace huebix
