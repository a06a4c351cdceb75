// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPointer>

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
// The program's own texts ("Type a colour name", "Not JavaScript colour") show whole: when one
// is wider than the box, the box takes the inherited font at the largest size that fits it.
// Any other name keeps the inherited font and scrolls. A hidden box is fitted when it shows,
// so the main window measures its layout in the inherited font.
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
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Fits one of the program's own texts to the box; measures only what it has not fitted yet.
    void fitOwnText();
    // The inherited font changed: fits the text afresh.
    void refit();
    // Drops the box's own font size: the box follows the window's and application's font again.
    void useInheritedFont();
    // Sets font as the box's own, without taking it for a change of the inherited font.
    void setOwnFont(const QFont& font);
    // The parent's font changes reach a shrunk box only through its parent: it watches it.
    void watchParent();

    QString m_fittedText; // the own text fitted last at m_fittedWidth; empty when none is
    int m_fittedWidth = -1;
    bool m_shrunk = false;
    bool m_settingFont = false;
    QPointer<QWidget> m_watchedParent;
};

} // namespace huebix
