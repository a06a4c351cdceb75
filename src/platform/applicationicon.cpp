// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/applicationicon.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace huebix {

namespace {

// Waits for the first paint of any window, then sets the icon on the next pass of the
// event loop, once that paint has been flushed to the screen.
class IconAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QGuiApplication::setWindowIcon(applicationIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

QIcon applicationIcon()
{
    QSvgRenderer renderer(QStringLiteral(":/app/huebix.svg"));
    QIcon icon;
    for (const int side : {16, 24, 32, 48}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

void setApplicationIconAfterFirstPaint()
{
    qApp->installEventFilter(new IconAfterFirstPaint(qApp));
}

} // namespace huebix
