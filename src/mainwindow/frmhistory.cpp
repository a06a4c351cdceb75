// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/frmhistory.h"

#include "mainwindow/palettestep.h"

#include <QPainter>
#include <QPixmap>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QUndoStack>
#include <QUndoView>
#include <QVBoxLayout>

namespace huebix {

namespace {

// Puts a swatch of the colour each step left before the step's text.
class StepSwatchDelegate : public QStyledItemDelegate {
public:
    StepSwatchDelegate(QUndoStack* stack, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_stack(stack)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Row 0 is the palette before the first step.
        const auto* step = dynamic_cast<const PaletteStep*>(m_stack->command(index.row() - 1));
        if (!step)
            return;
        const Rgb c = step->colourAfter();
        const int side = option->fontMetrics.height();
        QPixmap swatch(side, side);
        swatch.fill(QColor(c.red, c.green, c.blue));
        QPainter frame(&swatch);
        frame.setPen(QColor(0x80, 0x80, 0x80));
        frame.drawRect(0, 0, side - 1, side - 1);
        frame.end();
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = QIcon(swatch);
        option->decorationSize = QSize(side, side);
    }

private:
    QUndoStack* m_stack;
};

} // namespace

FrmHistory::FrmHistory(QUndoStack* stack, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHistory"));
    setProperty("huebixForm", true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("History"));
    m_view = new QUndoView(stack, this);
    m_view->setObjectName(QStringLiteral("lstHistory"));
    m_view->setEmptyLabel(QStringLiteral("Start"));
    m_view->setItemDelegate(new StepSwatchDelegate(stack, m_view));
    m_view->setAccessibleName(QStringLiteral("Palette history"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_view);
    resize(260, 300);
}

void FrmHistory::keyPressEvent(QKeyEvent* event)
{
    // The list passes on the keys it has no use for; Escape closes the window, as in a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace huebix
