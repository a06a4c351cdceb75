// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace huebix {

// The colour that dragged data carries: application/x-color (what Qt and KDE programs
// drag) first, then text that reads as a colour. Nothing when neither does.
std::optional<Rgb> ColourOfMimeData(const QMimeData& data);

// Drag data for a colour: text as plain text and the colour as application/x-color.
QMimeData* ColourMimeData(const QString& text, const Rgb& colour);

// Starts a drag from a widget once the left button has moved the drag distance; the data
// comes from makeData at that moment.
class ColourDragSource : public QObject {
    Q_OBJECT
public:
    ColourDragSource(QWidget* widget, std::function<QMimeData*()> makeData);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    std::function<QMimeData*()> m_makeData;
    std::optional<QPoint> m_pressedAt;
};

} // namespace huebix
