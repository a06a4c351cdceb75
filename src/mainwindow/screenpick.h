// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"
#include "mainwindow/movecoalescer.h"
#include "palette/palettestate.h"
#include "platform/displayservice.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QMouseEvent;
class QScrollBar;
class QWheelEvent;

namespace huebix {

class ColourSample;
class MessageBoxService;
class PickLoupe;
class PickMagnifier;

// Screen colour picking from the selected mark's sample: press, drag anywhere, release.
// The pick follows the pointer in device pixels of the screen that holds it. During the drag
// picPick shows the colour under the pointer and a magnified view of the pixels around it;
// the arrow keys move the pointer by device pixels, the wheel and + / - zoom the view, and
// Escape gives up.
// Where the screen cannot be read (Wayland) a press asks the desktop's colour picker.
class ScreenPick : public QObject {
    Q_OBJECT
public:
    // Builds the preview (picPick) on area in the place of the scroll bars and lets each
    // sample start a pick; window is the main window, whose hiding ends a pick and which
    // owns the messages.
    ScreenPick(DisplayService& display, MessageBoxService& messages, QWidget* window, QWidget* area,
               const std::array<ColourSample*, MarkCount>& samples, const std::array<QScrollBar*, 3>& bars);
    ~ScreenPick() override;

    // True from a pick's left press until its release or Escape.
    bool isPicking() const { return !m_sample.isNull(); }
    // The colour last read under the pointer or answered by the desktop's picker.
    Rgb lastColour() const { return m_colour; }
    // The selected sample's tooltip: what a press on it does on this desktop.
    QString sampleToolTip() const;
    // The code the loupe at the pointer shows for a colour (HTML Hex until set).
    void setCodeText(std::function<QString(const Rgb&)> codeText);
    // The loupe beside the pointer during a drag.
    const PickLoupe* loupe() const { return m_loupe.get(); }

signals:
    // Emitted when a pick ends with a colour: at the release, or on the desktop picker's answer.
    void colourPicked(Rgb colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void samplePressed(ColourSample* sample, QMouseEvent* event);
    void sampleMoved(QMouseEvent* event);
    void sampleReleased(QMouseEvent* event);
    void sampleKeyPressed(QKeyEvent* event);
    void sampleWheelTurned(QWheelEvent* event);

    // onScreen is false when the press lay beyond every screen: nothing is read until a move.
    void beginPick(ColourSample* sample, QPoint position, bool onScreen);
    // Shows picPick in the place of the three scroll bars, or the bars again. It goes by
    // pointers of its own: a pick also ends when the window hides on its way to destruction.
    void showPreview(bool shown);
    // Puts the scroll bars, the pointer and the grabs back; applies nothing.
    void endPick();
    // Reads the pixels around position into the pick values and picPick; a failed read
    // keeps the last colour read.
    void readPixelsAt(QPoint position);
    void movePointer(QPoint devicePixels);
    // Zooms the magnifier and reads what the new zoom shows.
    void zoomBy(int steps);
    void pickThroughDesktop();
    void applyDesktopPick(const DesktopPick& answer);

    DisplayService& m_display;
    MessageBoxService& m_messages;
    QWidget* m_window;
    Rgb m_colour{0, 0, 0};
    PickMagnifier* m_magnifier = nullptr;
    std::unique_ptr<PickLoupe> m_loupe; // a window of its own, beside the pointer
    std::function<QString(const Rgb&)> m_codeText;
    MoveCoalescer m_moves;
    QPointer<QWidget> m_preview;                // picPick
    std::array<QPointer<QWidget>, 3> m_bars;    // hsbRed, hsbGreen, hsbBlue
    QPointer<ColourSample> m_sample; // the pressed sample while a pick runs
    QPointer<QWidget> m_focusBefore;
    QPoint m_position;               // the latest pointer position of the pick, in device pixels
    bool m_hasPosition = false;      // m_position lies on a screen
    int m_wheelAngle = 0;            // wheel turn not yet a whole notch
    bool m_readDuringPick = false;   // some pixel has been read since the press
    bool m_overrideCursor = false;
    bool m_desktopPickPending = false;
};

} // namespace huebix
