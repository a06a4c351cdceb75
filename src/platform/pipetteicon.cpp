// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pipetteicon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace huebix {

namespace {

class PipetteEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QGuiApplication::palette();
        const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        const QColor ink = palette.color(group, QPalette::WindowText);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        // The bulb at the top right, the glass tube down to the tip at the bottom left.
        painter->setPen(Qt::NoPen);
        painter->setBrush(ink);
        painter->drawEllipse(QRectF(10.0, 1.0, 5.0, 5.0));
        QPen collar(ink, 1.6, Qt::SolidLine, Qt::RoundCap);
        painter->setPen(collar);
        painter->drawLine(QPointF(8.2, 4.6), QPointF(11.4, 7.8));
        QPainterPath tube;
        tube.moveTo(9.6, 6.4);
        tube.lineTo(3.4, 12.6);
        tube.lineTo(2.0, 14.0);
        painter->setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tube);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap = this->pixmap(size * scale, mode, state);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PipetteEngine; }
    QString key() const override { return QStringLiteral("huebix-pipette"); }
};

} // namespace

QIcon pipetteIcon()
{
    return QIcon(new PipetteEngine);
}

} // namespace huebix
