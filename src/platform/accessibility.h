// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

class QWidget;

namespace huebix {

// Installs the accessible interfaces every window shares: a plain label is named by its
// visible text and reads it through the text interface; a window passed to markAsFrame is
// a frame named by its caption. Call once, before the first window is shown.
void installAccessibility();

// Installs factory once for the lifetime of the program (a widget class calls this from
// its constructor for its own interface).
void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory);

// Makes a top-level widget without a window class of its own (no dialog, no main window)
// tell a screen reader it is a frame, named by its caption.
void markAsFrame(QWidget* window);

// Makes a label that opens something when clicked a link with a press action; the action
// sends the label the Return key, which the label's owner handles as a click.
void markAsLink(QWidget* label);

// The text interface of a control that shows one read-only string.
class StaticTextInterface : public QAccessibleTextInterface {
public:
    virtual QString shownText() const = 0;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

} // namespace huebix
