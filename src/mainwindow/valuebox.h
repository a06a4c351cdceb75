// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace huebix {

// A channel value box (txtSetRed and its twins): typed letters become capitals,
// Enter is reported, and the box says when the focus came by tabbing.
class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    // An empty box of capital letters and digits.
    explicit ValueBox(QWidget* parent = nullptr);

signals:
    // Emitted for Enter or Return, whatever the modifiers.
    void enterPressed();
    // Emitted when the box gets the focus; byTab is true when it came by Tab or Backtab.
    void gotFocus(bool byTab);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// A mark's name box (txtName): reports clicks, double clicks and focus changes.
// Typing is limited to 21 characters; a longer name from a palette file is kept whole.
class NameBox : public QLineEdit {
    Q_OBJECT
public:
    // The most characters a user can type.
    static constexpr int TypedLength = 21;

    // An empty box that takes TypedLength characters.
    explicit NameBox(QWidget* parent = nullptr);

    // Shows a name read from a file or the reference sets, however long it is.
    void setName(const QString& name);

signals:
    // Emitted after a left click has placed the caret (on release).
    void clicked();
    // Emitted after a left double click.
    void doubleClicked();
    // Emitted when the box gets the focus; byTab is true when it came by Tab or Backtab.
    void gotFocus(bool byTab);
    // Emitted when the box loses the focus.
    void lostFocus();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace huebix
