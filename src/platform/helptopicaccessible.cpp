// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/helptopicaccessible.h"

#include "platform/accessibility.h"
#include "platform/qthelpviewer.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace huebix {

namespace {

// The topic as the text it shows: offsets are the document's cursor positions, as the caret
// the keyboard moves uses them.
class HelpTopicAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTopicAccessible(HelpBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::EditableText)
    {
    }

    HelpBrowser* browser() const { return static_cast<HelpBrowser*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = browser()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection()) {
            *startOffset = 0;
            *endOffset = 0;
            return;
        }
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(clamp(startOffset));
        cursor.setPosition(clamp(endOffset), QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(clamp(position));
        browser()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override
    {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamp(startOffset));
        cursor.setPosition(clamp(endOffset < 0 ? characterCount() : endOffset), QTextCursor::KeepAnchor);
        QString shown = cursor.selectedText();
        // The document's own paragraph and line separators, as a screen reader reads lines.
        shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return shown;
    }
    int characterCount() const override
    {
        QTextCursor cursor(browser()->document());
        cursor.movePosition(QTextCursor::End);
        return cursor.position();
    }
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamp(offset));
        const QRect local = browser()->cursorRect(cursor);
        return QRect(browser()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = browser()->viewport()->mapFromGlobal(point);
        return browser()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int) override
    {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamp(startIndex));
        const QRect r = browser()->cursorRect(cursor);
        browser()->verticalScrollBar()->setValue(browser()->verticalScrollBar()->value() + r.top());
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return QString();
    }
    using QAccessibleWidget::text;

private:
    int clamp(int offset) const { return qBound(0, offset, characterCount()); }
};

QAccessibleInterface* helpTopicFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("huebix::HelpBrowser"))
        return new HelpTopicAccessible(static_cast<HelpBrowser*>(object));
    return nullptr;
}

} // namespace

void installHelpTopicAccessibility()
{
    installAccessibleFactoryOnce(helpTopicFactory);
}

} // namespace huebix
