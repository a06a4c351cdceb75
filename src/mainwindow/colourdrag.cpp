// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/colourdrag.h"

#include "colour/colourtext.h"

#include <QApplication>
#include <QColor>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

namespace huebix {

std::optional<Rgb> colourOfMimeData(const QMimeData& data)
{
    if (data.hasColor()) {
        const QColor colour = qvariant_cast<QColor>(data.colorData());
        if (colour.isValid()) {
            const QColor rgb = colour.toRgb();
            return Rgb{rgb.red(), rgb.green(), rgb.blue()};
        }
    }
    if (data.hasText())
        return parseColourText(data.text());
    return std::nullopt;
}

QMimeData* colourMimeData(const QString& text, const Rgb& colour)
{
    auto* data = new QMimeData;
    data->setText(text);
    data->setColorData(QColor(colour.red, colour.green, colour.blue));
    return data;
}

ColourDragSource::ColourDragSource(QWidget* widget, std::function<QMimeData*()> makeData)
    : QObject(widget)
    , m_widget(widget)
    , m_makeData(std::move(makeData))
{
    widget->installEventFilter(this);
}

bool ColourDragSource::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            m_pressedAt = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pressedAt || !(mouse->buttons() & Qt::LeftButton)
            || (mouse->position().toPoint() - *m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            break;
        m_pressedAt.reset();
        auto* drag = new QDrag(m_widget);
        drag->setMimeData(m_makeData());
        drag->exec(Qt::CopyAction);
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressedAt.reset();
        break;
    default:
        break;
    }
    return false;
}

ColourDropTarget::ColourDropTarget(QWidget* area, QList<QWidget*> targets,
                                   std::function<void(int, const Rgb&)> dropped)
    : QObject(area)
    , m_area(area)
    , m_targets(std::move(targets))
    , m_dropped(std::move(dropped))
{
    area->setAcceptDrops(true);
    area->installEventFilter(this);
    // An enabled target (the sample of a pick) is offered the drop itself.
    for (QWidget* target : m_targets) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
}

int ColourDropTarget::targetAt(QPoint areaPosition) const
{
    for (QWidget* w = m_area->childAt(areaPosition); w && w != m_area; w = w->parentWidget()) {
        const qsizetype index = m_targets.indexOf(w);
        if (index >= 0)
            return static_cast<int>(index);
    }
    return -1;
}

bool ColourDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const int watchedTarget = static_cast<int>(m_targets.indexOf(watched));
    if (watched != m_area && watchedTarget < 0)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const int target = watched == m_area ? targetAt(drop->position().toPoint()) : watchedTarget;
        const auto colour = target >= 0 && drop->mimeData() ? colourOfMimeData(*drop->mimeData()) : std::nullopt;
        if (!colour) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            m_dropped(target, *colour);
        return true;
    }
    default:
        return false;
    }
}

} // namespace huebix
