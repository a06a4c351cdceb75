// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/valuebox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <algorithm>

namespace huebix {

namespace {
bool cameByTab(const QFocusEvent* event)
{
    return event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
}
} // namespace

ValueBox::ValueBox(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(3);
}

void ValueBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A key gives at most one character, in its simple capital form: the full form of
    // some letters is longer ("ß" would become "SS"), and a key typing more is dropped.
    const QList<uint> points = typed.toUcs4();
    if (points.size() != 1) {
        event->accept();
        return;
    }
    const char32_t capital = QChar::toUpper(static_cast<char32_t>(points.front()));
    const QString upper = QString::fromUcs4(&capital, 1);
    if (upper != typed) {
        QKeyEvent capital(event->type(), event->key(), event->modifiers(), upper,
                          event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&capital);
        event->setAccepted(capital.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ValueBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus(cameByTab(event));
}

NameBox::NameBox(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(TypedLength);
    // The limit never drops below the text already there, so an edit never cuts a name,
    // and it returns to 21 as the user shortens a long one.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // A pasted line break would split the name's line in the palette file, which then
        // could not be opened again: a name is one line, so breaks become blanks.
        if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
            QString oneLine = text;
            oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
            oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '));
            oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
            const int caret = cursorPosition() - static_cast<int>(text.size() - oneLine.size());
            setText(oneLine);
            setCursorPosition(std::max(0, caret));
        }
        setMaxLength(std::max<int>(TypedLength, static_cast<int>(this->text().size())));
    });
}

void NameBox::setName(const QString& name)
{
    setMaxLength(std::max<int>(TypedLength, static_cast<int>(name.size())));
    setText(name);
}

void NameBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void NameBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void NameBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus(cameByTab(event));
}

void NameBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}

} // namespace huebix
