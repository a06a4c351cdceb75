// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QObject>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QTimer;
class QWidget;

namespace huebix {

class ClipboardService;
struct Settings;

// The clipboard auto-copy: the format list (lstAutocopy), what is on the clipboard
// (lblClipboardInfo, lblClipboard), the JavaScript-name mode (chkJSNamesOnly) and the
// 200 ms timer (tmrClip). The shown code reaches the clipboard on the third tick after the
// last change, once; a drag of a scroll bar is one change that ends when the thumb is let go.
class ClipboardCopier : public QObject {
    Q_OBJECT
public:
    // Builds the controls on area at their places in the layout; the timer is not started.
    ClipboardCopier(Settings& settings, ClipboardService& clipboard, QWidget* area);

    // Builds chkJSNamesOnly; apart, as it comes later in the layout and the focus order.
    void buildModeCheck(QWidget* area);
    // The format list: the first of the copier's controls in the focus chain.
    QWidget* firstInFocusChain() const;
    // Fills the format list with the formats' texts, the custom format last.
    void fillFormatList();
    // Lets lblClipboard be dragged out: its text, with colour() as the colour.
    void allowDragOut(std::function<Rgb()> colour);
    // Says whether a scroll bar drag is under way; while one is, no write starts.
    void setDragTest(std::function<bool()> dragging);

    // Shows the colour's code in the current format (or its JavaScript name, or nothing for a
    // colour without one) and starts the count to the write again.
    void showCode(Rgb colour);
    // True while chkJSNamesOnly is checked: JavaScript names are copied instead of codes.
    bool copiesJavaScriptNames() const { return m_copyJavaScriptNames; }
    // The timer ticks since the last change: 3 is the tick that wrote.
    int ticks() const { return m_ticks; }
    // Starts the count to the write again (a change that shows no new code yet).
    void restartCount() { m_ticks = 0; }
    // Drops the write still to come for the last change (the user copied something else
    // meanwhile); the next change writes again as usual.
    void dropPendingCopy();
    // The end of a drag: a write still to come counts from here; one already done stays done.
    void endDrag();
    // Keeps the current format in the settings (the window loses the activation).
    void rememberFormat();
    // Selects the remembered format again, in format mode (the window is activated).
    void restoreFormat();
    // Starts the count and the timer.
    void start();
    // Stops the timer: nothing more is written.
    void stop();
    // One tick of the timer; the timer calls it, tests call it to step by hand.
    void tick();

signals:
    // Emitted when the user chooses another format in the list.
    void formatChosen();
    // Emitted when the JavaScript-name mode is switched, after the list has followed it.
    void modeChanged();
    // Emitted on the tick that writes, just before the code goes to the clipboard.
    void aboutToWrite();

private:
    void switchMode(bool javaScriptNames);
    void putClipboardText();

    Settings& m_settings;
    ClipboardService& m_clipboard;
    std::function<bool()> m_dragging;
    bool m_copyJavaScriptNames = false;
    int m_ticks = 0;

    QListWidget* lstAutocopy = nullptr;
    QLabel* lblClipboardInfo = nullptr;
    QLabel* lblClipboard = nullptr;
    QCheckBox* chkJSNamesOnly = nullptr;
    QTimer* tmrClip = nullptr;
};

} // namespace huebix
