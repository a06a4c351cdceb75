// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"

#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QTextDocument>

namespace huebix {

namespace {

// The text without the ampersands that mark a mnemonic; "&&" stands for one ampersand.
QString withoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                plain += text.at(++i);
            continue;
        }
        plain += text.at(i);
    }
    return plain;
}

const char* const FrameProperty = "huebixAccessibleFrame";
const char* const LinkProperty = "huebixAccessibleLink";

// A label: its name is what it shows (an explicit accessible name only for a label that
// shows no text, such as a colour preview); with nothing shown, its description stands in.
class LabelAccessible final : public QAccessibleWidget, public StaticTextInterface {
public:
    explicit LabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    // Asked each time: a label's interface may be made (by its first text) before it is
    // marked as a link.
    bool isLink() const { return label()->property(LinkProperty).toBool(); }
    QAccessible::Role role() const override
    {
        return isLink() ? QAccessible::Link : QAccessible::StaticText;
    }

    // What the label shows: rich text as its plain text, and the mnemonic marks of a label
    // that gives its buddy a shortcut left out ("File &name:" shows "File name:").
    QString shownText() const override
    {
        QString shown = label()->text();
        const Qt::TextFormat format = label()->textFormat();
        if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(shown))) {
            QTextDocument document;
            document.setHtml(shown);
            shown = document.toPlainText();
        }
        return label()->buddy() ? withoutMnemonic(shown) : shown;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            if (!label()->accessibleName().isEmpty())
                return label()->accessibleName();
            const QString shown = shownText();
            return shown.isEmpty() ? text(QAccessible::Description) : shown;
        }
        case QAccessible::Description:
            return label()->accessibleDescription().isEmpty() ? label()->toolTip()
                                                              : label()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    using StaticTextInterface::text;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (isLink())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (isLink() && name == pressAction()) {
            QCoreApplication::postEvent(label(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QCoreApplication::postEvent(label(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* sharedFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Only for the object's own class, so a subclass with an interface of its own keeps it.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (widget->isWindow() && widget->property(FrameProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("QLabel")) {
        auto* label = static_cast<QLabel*>(widget);
        // A picture or a movie keeps Qt's own interface with its image.
        if (label->pixmap().isNull() && !label->movie())
            return new LabelAccessible(label);
    }
    return nullptr;
}

} // namespace

void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory)
{
    // Widgets are made on the GUI thread only.
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.append(factory);
    QAccessible::installFactory(factory);
}

void installAccessibility()
{
    installAccessibleFactoryOnce(sharedFactory);
}

void markAsFrame(QWidget* window)
{
    window->setProperty(FrameProperty, true);
    installAccessibility();
}

void markAsLink(QWidget* label)
{
    label->setProperty(LinkProperty, true);
    installAccessibility();
}

void StaticTextInterface::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString StaticTextInterface::text(int startOffset, int endOffset) const
{
    const QString all = shownText();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = static_cast<int>(all.size());
    startOffset = qBound(0, startOffset, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int StaticTextInterface::characterCount() const
{
    return static_cast<int>(shownText().size());
}

QRect StaticTextInterface::characterRect(int) const
{
    return QRect();
}

int StaticTextInterface::offsetAtPoint(const QPoint&) const
{
    return -1;
}

QString StaticTextInterface::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return QString();
}

} // namespace huebix
