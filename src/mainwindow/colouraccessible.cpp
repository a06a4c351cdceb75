// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/colouraccessible.h"

#include "colour/channeltext.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/coloursample.h"
#include "platform/accessibility.h"

#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace huebix {

namespace {

QString colourCode(const Rgb& rgb)
{
    const auto& hex = hexPairs();
    return QLatin1Char('#') + hex[rgb.red] + hex[rgb.green] + hex[rgb.blue];
}

// Appends the colour to the name the window gave, e.g. "Colour of mark 1, #FF0000".
QString withColour(const QString& name, const Rgb& rgb)
{
    return name.isEmpty() ? colourCode(rgb) : name + QStringLiteral(", ") + colourCode(rgb);
}

class ColourSampleAccessible final : public QAccessibleWidget {
public:
    explicit ColourSampleAccessible(ColourSample* sample)
        : QAccessibleWidget(sample, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* sample = static_cast<const ColourSample*>(widget());
        return withColour(sample->accessibleName(), splitColourLong(sample->backColor()));
    }
};

// The bar as one slider: its value is the cell the keyboard is on, its name carries that
// cell's colour, and its press action applies the cell.
class ColourBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ColourBarAccessible(ColourBar* bar)
        : QAccessibleWidget(bar, QAccessible::Slider)
    {
    }

    ColourBar* bar() const { return static_cast<ColourBar*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return withColour(bar()->accessibleName(), bar()->cell(bar()->currentCell()));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->currentCell(); }
    void setCurrentValue(const QVariant& value) override { bar()->setCurrentCell(value.toInt()); }
    QVariant maximumValue() const override { return ColourBar::CellCount - 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        return QStringList{pressAction(), increaseAction(), decreaseAction()}
            + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            bar()->activateCurrentCell();
        else if (name == increaseAction())
            bar()->setCurrentCell(bar()->currentCell() + 1);
        else if (name == decreaseAction())
            bar()->setCurrentCell(bar()->currentCell() - 1);
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        if (name == increaseAction())
            return {QStringLiteral("Right")};
        if (name == decreaseAction())
            return {QStringLiteral("Left")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

QAccessibleInterface* colourFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("huebix::ColourBar"))
        return new ColourBarAccessible(static_cast<ColourBar*>(object));
    if (className == QLatin1String("huebix::ColourSample"))
        return new ColourSampleAccessible(static_cast<ColourSample*>(object));
    return nullptr;
}

} // namespace

void installColourAccessibility()
{
    installAccessibleFactoryOnce(colourFactory);
}

} // namespace huebix
