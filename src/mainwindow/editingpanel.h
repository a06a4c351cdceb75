// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QObject>
#include <QScopedValueRollback>
#include <array>

class QFrame;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace huebix {

class MessageBoxService;
class ValueBox;

// The editing controls of the selected colour: the three scroll bars (hsbRed, hsbGreen,
// hsbBlue), and in frmSet the Dec/Hex choice (optSetDec, optSetHex), the value boxes
// (txtSetRed, txtSetGreen, txtSetBlue) and Set (cmdSetColor). The bars hold the colour;
// typing in a box enables Set, and Set or Enter applies the three values to the bars.
class EditingPanel : public QObject {
    Q_OBJECT
public:
    // Builds the controls on area at their places in the layout; bad values are reported
    // through messages.
    EditingPanel(MessageBoxService& messages, QWidget* area);

    // The colour the scroll bars hold.
    Rgb colour() const;
    // Sets hsbRed, hsbGreen and hsbBlue in that order; each bar signals only if it moves.
    void setColour(Rgb colour);
    // Shows the colour's values in the boxes, in decimal or hex as chosen, and disables Set.
    void showValues(Rgb colour);
    // Chooses Dec (a palette filled afresh shows decimal values).
    void chooseDecimal();
    // True while the thumb of a scroll bar is held down.
    bool isDragging() const;
    // The scroll bars, red first (screen picking shows its preview in their place).
    std::array<QScrollBar*, 3> scrollBars() const { return {hsbRed, hsbGreen, hsbBlue}; }
    // Gives the keyboard focus to hsbRed.
    void focusRed();
    // Until the returned guard goes out of scope, moving a bar emits no colourChanged.
    [[nodiscard]] QScopedValueRollback<bool> suspendColourChanges()
    {
        return QScopedValueRollback<bool>(m_colourChangesActive, false);
    }

signals:
    // Emitted for every move of a scroll bar, by the user or by setColour.
    void barMoved();
    // Emitted after barMoved with the bars' colour, unless colour changes are suspended.
    void colourChanged(Rgb colour);
    // Emitted when Dec or Hex is chosen.
    void radixChanged();
    // Emitted when the thumb of a scroll bar is let go.
    void dragFinished();
    // Emitted before and after Set or Enter puts the typed values on the bars.
    void setStarted();
    void setFinished();

private:
    void valueTyped();
    void applyValues();
    // Reads the three boxes with parse (-1 for bad text) and applies them, or reports the first bad one.
    void checkValueBoxes(int (*parse)(const QString& text), const QString& message);

    MessageBoxService& m_messages;
    bool m_colourChangesActive = true; // off while a caller sets the bars as one step of its own
    bool m_valueBoxEventsActive = true; // off while the boxes show the bars' colour

    QScrollBar* hsbRed = nullptr;
    QScrollBar* hsbGreen = nullptr;
    QScrollBar* hsbBlue = nullptr;
    QFrame* frmSet = nullptr;
    QRadioButton* optSetDec = nullptr;
    QRadioButton* optSetHex = nullptr;
    ValueBox* txtSetRed = nullptr;
    ValueBox* txtSetGreen = nullptr;
    ValueBox* txtSetBlue = nullptr;
    QPushButton* cmdSetColor = nullptr;
};

} // namespace huebix
