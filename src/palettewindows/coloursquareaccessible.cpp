// SPDX-License-Identifier: GPL-3.0-or-later
#include "palettewindows/coloursquareaccessible.h"

#include "palettewindows/coloursquaregrid.h"
#include "platform/accessibility.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace huebix {

namespace {

// One square: not a widget of its own, so it lives as long as the grid's interface.
class ColourSquareAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ColourSquareAccessible(ColourSquareGrid* grid, int index)
        : m_grid(grid)
        , m_index(index)
    {
    }

    bool isValid() const override { return m_grid && m_index < m_grid->squareCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_grid ? m_grid->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_grid)
            return QString();
        return t == QAccessible::Name ? m_grid->squareAccessibleName(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_grid)
            return QRect();
        const QRect local = m_grid->squareRect(m_index);
        return QRect(m_grid->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_grid)
            return s;
        s.focusable = true;
        s.focused = m_grid->hasFocus() && m_grid->currentSquare() == m_index;
        s.invisible = !m_grid->isVisible();
        s.disabled = !m_grid->isEnabled();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        if (!m_grid)
            return;
        if (name == pressAction()) {
            m_grid->activateSquare(m_index);
        } else if (name == setFocusAction()) {
            m_grid->setCurrentSquare(m_index);
            m_grid->setFocus(Qt::OtherFocusReason);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }

private:
    QPointer<ColourSquareGrid> m_grid;
    int m_index;
};

// The grid: a panel whose children are its squares, made when first asked for and kept,
// so a screen reader sees the same object for a square every time.
class ColourSquareGridAccessible final : public QAccessibleWidget {
public:
    explicit ColourSquareGridAccessible(ColourSquareGrid* grid)
        : QAccessibleWidget(grid, QAccessible::Grouping)
    {
    }
    ~ColourSquareGridAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    ColourSquareGrid* grid() const { return static_cast<ColourSquareGrid*>(widget()); }

    int childCount() const override { return grid()->squareCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto found = m_children.constFind(index);
        if (found != m_children.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* square = new ColourSquareAccessible(grid(), index);
        m_children.insert(index, QAccessible::registerAccessibleInterface(square));
        return square;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = m_children.constBegin(); it != m_children.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int index = grid()->squareAt(grid()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return grid()->hasFocus() ? child(grid()->currentSquare()) : nullptr;
    }

private:
    mutable QHash<int, QAccessible::Id> m_children;
};

QAccessibleInterface* squareGridFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("huebix::ColourSquareGrid"))
        return new ColourSquareGridAccessible(static_cast<ColourSquareGrid*>(object));
    return nullptr;
}

void notify(ColourSquareGrid* grid, int index, QAccessible::Event type)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(grid, type);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void installColourSquareAccessibility()
{
    installAccessibleFactoryOnce(squareGridFactory);
}

void notifySquareFocused(ColourSquareGrid* grid, int index)
{
    notify(grid, index, QAccessible::Focus);
}

void notifySquareRenamed(ColourSquareGrid* grid, int index)
{
    notify(grid, index, QAccessible::NameChanged);
}

} // namespace huebix
