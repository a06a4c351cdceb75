// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/applicationicon.h"

#include "platform/drawnpictures.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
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
    const QString drawing = QStringLiteral(":/app/huebix.svg");
    QIcon icon;
    for (const int side : ApplicationIconSides) {
        QImage image = pictureAt(drawing, side);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

void setApplicationIconAfterFirstPaint()
{
    qApp->installEventFilter(new IconAfterFirstPaint(qApp));
}

} // namespace huebix
