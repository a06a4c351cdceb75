// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/colourdrag.h"

#include "colour/colourtext.h"

#include <QApplication>
#include <QColor>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

namespace huebix {

std::optional<Rgb> ColourOfMimeData(const QMimeData& data)
{
    if (data.hasColor()) {
        const QColor colour = qvariant_cast<QColor>(data.colorData());
        if (colour.isValid()) {
            const QColor rgb = colour.toRgb();
            return Rgb{rgb.red(), rgb.green(), rgb.blue()};
        }
    }
    if (data.hasText())
        return ParseColourText(data.text());
    return std::nullopt;
}

QMimeData* ColourMimeData(const QString& text, const Rgb& colour)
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

} // namespace huebix
