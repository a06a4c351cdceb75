// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palette/palettestate.h"

#include <QObject>
#include <QScopedValueRollback>
#include <array>

class QButtonGroup;
class QFrame;
class QLabel;
class QRadioButton;
class QWidget;

namespace huebix {

class ColourSample;
class NameBox;

// The six colour marks side by side: a name box (txtName), an option to select the mark
// (optColor), its colour sample (picSample, in picSampleContainer) and its property marks
// (lblColorProp). A named mark whose colour is edited shows its name on light yellow until
// the palette is saved or the name is typed again.
class MarksRow : public QObject {
    Q_OBJECT
public:
    // Builds the row on area at its place in the layout, every name box on white.
    explicit MarksRow(QWidget* area);

    // The name box's text of the mark.
    QString name(int mark) const;
    // The six names as the boxes show them.
    MarkNameTable names() const;
    // Shows a name read from a file or the reference sets, however long it is.
    void showName(int mark, const QString& name);
    // Puts a chosen name in the box with the caret at its end, as if typed.
    void enterName(int mark, const QString& name);
    // Writes each mark's JavaScript name, or "Not JavaScript colour", and clears the highlights.
    void writeJavaScriptNames(const MarkColourTable& colours);
    // Puts every name box back on white (the palette was saved or filled afresh).
    void clearNameHighlights();
    // Shows the names exactly, placeholders included, as an undo brings them back.
    void restoreNames(const MarkNameTable& names);
    // Shows the mark's name on light yellow or on white.
    void setNameHighlighted(int mark, bool highlighted);
    // The selected mark's colour was edited: its name is highlighted and every
    // "Not JavaScript colour" goes back to "Type a colour name", unless suspended.
    void noteColourEdited(int mark);
    // True while the mark's name shows on light yellow: its colour changed since it was named.
    bool isNameHighlighted(int mark) const;
    // Until the returned guard goes out of scope, noteColourEdited does nothing.
    [[nodiscard]] QScopedValueRollback<bool> suspendNameHighlights()
    {
        return QScopedValueRollback<bool>(m_highlightingActive, false);
    }

    // The colour long the mark's sample shows.
    qint32 sampleColour(int mark) const;
    // Fills the mark's sample with the colour long.
    void setSampleColour(int mark, qint32 colour);
    // Checks the mark's option; markSelected follows if it was not checked.
    void selectMark(int mark);
    // Whether the mark's option is checked.
    bool isSelected(int mark) const;
    // Only the selected mark's sample takes a pick press, and carries toolTip.
    void enablePickOn(int mark, const QString& toolTip);
    // Enables the samples' container (Colour Pick Mode) or disables it.
    void setSamplesEnabled(bool enabled);
    // The samples, mark 0 first.
    const std::array<ColourSample*, MarkCount>& samples() const { return picSample; }
    // Shows each mark's websafe, failsafe and JavaScript marks under its sample.
    void refreshPropertyMarks(const MarkColourTable& colours);
    // The row's last control in the focus chain.
    QWidget* lastInFocusChain() const;
    // Widens each name box to its text at the current font, within its column; returns how
    // much the layout must still grow for the widest (1 when they all fit).
    double fitNamesToFont();
    // The name boxes fitNamesToFont measures.
    QList<const QWidget*> nameBoxes() const;

signals:
    // Emitted when the user or selectMark selects another mark.
    void markSelected(int mark);
    // Emitted whenever a name box's text changes, by typing or by the program.
    void nameChanged(int mark);
    // Emitted when a name box gets the focus, and when it loses it or Enter is pressed in it.
    void nameEditStarted(int mark);
    void nameEditFinished(int mark);

private:
    void nameEdited(int mark);
    // Names the mark's option after the mark's name and colour.
    void nameOption(int mark);
    void setNameBackground(int mark, qint32 colour);
    qint32 nameBackground(int mark) const;
    void selectWholeName(int mark);

    bool m_highlightingActive = true; // off while a change of mark or format is no edit of the colour
    bool m_selectNameOnClick = true;  // the first click after the focus came selects the whole name
    bool m_writingJavaScriptNames = false;

    QButtonGroup* m_markGroup = nullptr;
    QFrame* picSampleContainer = nullptr;
    std::array<NameBox*, MarkCount> txtName{};
    std::array<QRadioButton*, MarkCount> optColor{};
    std::array<ColourSample*, MarkCount> picSample{};
    std::array<QLabel*, MarkCount> lblColorProp{};
};

} // namespace huebix
