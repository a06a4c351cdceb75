// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/valuebox.h"

#include "mainwindow/textfit.h"
#include "palette/palettestate.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>

namespace huebix {

namespace {
bool cameByTab(const QFocusEvent* event)
{
    return event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
}

// The texts the program writes in a name box itself; a user's or a file's name is never shrunk.
bool isOwnText(const QString& text)
{
    return text == TypeAColourName || text == NotJavaScriptColour;
}

// A shrunk text steps down by a quarter point (or a pixel) at a time. Below half its size a
// text no longer reads: then it keeps the inherited font and scrolls like any long name.
constexpr double PointStep = 0.25;
constexpr double SmallestShare = 0.5;

void setSize(QFont& font, bool inPoints, double size)
{
    if (inPoints)
        font.setPointSizeF(size);
    else
        font.setPixelSize(static_cast<int>(size));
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
        // Setting the limit sets the text again, which would empty the box's own undo.
        const int limit = std::max<int>(TypedLength, static_cast<int>(this->text().size()));
        if (maxLength() != limit)
            setMaxLength(limit);
    });
    connect(this, &QLineEdit::textChanged, this, [this] { fitOwnText(); });
    watchParent();
}

void NameBox::setName(const QString& name)
{
    setMaxLength(std::max<int>(TypedLength, static_cast<int>(name.size())));
    setText(name);
}

bool NameBox::event(QEvent* event)
{
    const bool handled = QLineEdit::event(event);
    // A font set for line edits alone, or the box shown as a window of its own.
    if (event->type() == QEvent::ApplicationFontChange)
        refit();
    return handled;
}

bool NameBox::eventFilter(QObject* watched, QEvent* event)
{
    // A shrunk box has a size of its own: a change of the parent's size alone would not reach it.
    if (watched == m_watchedParent && event->type() == QEvent::FontChange && m_shrunk)
        refit();
    return QLineEdit::eventFilter(watched, event);
}

void NameBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // A new style may draw another frame round the text.
    if ((event->type() == QEvent::FontChange && !m_settingFont) || event->type() == QEvent::StyleChange) {
        refit();
    } else if (event->type() == QEvent::ParentChange) {
        watchParent();
        if (m_shrunk)
            refit();
    }
}

void NameBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitOwnText();
}

void NameBox::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    fitOwnText();
}

void NameBox::fitOwnText()
{
    const QString shown = text();
    if (!isOwnText(shown)) {
        m_fittedText.clear();
        useInheritedFont();
        return;
    }
    if (!isVisible() || (shown == m_fittedText && width() == m_fittedWidth))
        return;
    m_fittedText = shown;
    m_fittedWidth = width();
    useInheritedFont();
    const QStringList texts{shown};
    if (lineEditFitSize(this, fontMetrics(), texts).width() <= width())
        return;
    QFont smaller = font();
    const bool inPoints = smaller.pointSizeF() > 0;
    const double full = inPoints ? smaller.pointSizeF() : smaller.pixelSize();
    const double step = inPoints ? PointStep : 1.0;
    for (int steps = 1; full - steps * step >= full * SmallestShare; ++steps) {
        const double size = full - steps * step;
        setSize(smaller, inPoints, size);
        if (lineEditFitSize(this, QFontMetrics(smaller, this), texts).width() <= width()) {
            // Only the size is the box's own: family, weight and the rest still follow the window.
            QFont own;
            setSize(own, inPoints, size);
            setOwnFont(own);
            m_shrunk = true;
            return;
        }
    }
}

void NameBox::refit()
{
    m_fittedText.clear();
    fitOwnText();
}

void NameBox::useInheritedFont()
{
    if (!m_shrunk)
        return;
    m_shrunk = false;
    setOwnFont(QFont());
}

void NameBox::setOwnFont(const QFont& font)
{
    const QScopedValueRollback<bool> setting(m_settingFont, true);
    setFont(font);
}

void NameBox::watchParent()
{
    if (m_watchedParent == parentWidget())
        return;
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parentWidget();
    if (m_watchedParent)
        m_watchedParent->installEventFilter(this);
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
