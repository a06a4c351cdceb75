// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace huebix {

// The colour that dragged data carries: application/x-color (what Qt and KDE programs
// drag) first, then text that reads as a colour. Nothing when neither does.
std::optional<Rgb> colourOfMimeData(const QMimeData& data);

// Drag data for a colour: text as plain text and the colour as application/x-color.
QMimeData* colourMimeData(const QString& text, const Rgb& colour);

// Starts a drag from a widget once the left button has moved the drag distance; the data
// comes from makeData at that moment.
class ColourDragSource : public QObject {
    Q_OBJECT
public:
    // Watches widget (and is its child); makeData gives the dragged data when a drag starts.
    ColourDragSource(QWidget* widget, std::function<QMimeData*()> makeData);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    std::function<QMimeData*()> m_makeData;
    std::optional<QPoint> m_pressedAt;
};

// Takes colours dropped on any of several widgets inside an area. Qt hands drops only to
// enabled widgets, so the area (enabled) takes them and finds the target under the drop;
// the targets themselves may be disabled.
class ColourDropTarget : public QObject {
    Q_OBJECT
public:
    // dropped gets the target's position in targets and the colour.
    ColourDropTarget(QWidget* area, QList<QWidget*> targets,
                     std::function<void(int target, const Rgb& colour)> dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int targetAt(QPoint areaPosition) const;

    QWidget* m_area;
    QList<QWidget*> m_targets;
    std::function<void(int, const Rgb&)> m_dropped;
};

} // namespace huebix
