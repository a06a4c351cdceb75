// SPDX-License-Identifier: GPL-3.0-or-later
#include "floorwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

namespace {

// A 768 x 20 strip painted in one pass, like the colour bar.
class Strip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int i = 0; i < 256; ++i)
            painter.fillRect(i * 3, 0, 3, 20, QColor(i, i, 255));
    }
};

// A plain area in one colour, like a mark's sample.
class Swatch : public QWidget {
public:
    Swatch(const QColor& colour, QWidget* parent)
        : QWidget(parent)
        , m_colour(colour)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), m_colour);
    }

private:
    QColor m_colour;
};

QIcon square(int hue)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor::fromHsv(hue, 160, 200));
    return QIcon(pixmap);
}

void fill(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace

std::unique_ptr<QMainWindow> makeFloorWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Huebix floor"));
    const char* menus[][5] = {
        {"&File", "&New Palette\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "&Exit\tCtrl+W"},
        {"&Edit", "&Copy\tF2", "&Paste\tF3", "&Find\tF5", nullptr},
        {"&Tools", "&Custom Format...\tF8", "&Options...\tF9", nullptr, nullptr},
        {"&Help", "&Help\tF1", "&Properties...\tF4", "&About...", nullptr},
    };
    for (const auto& m : menus) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(m[0]));
        for (int i = 1; i < 5 && m[i]; ++i) {
            const QStringList parts = QString::fromLatin1(m[i]).split(QLatin1Char('\t'));
            QAction* action = menu->addAction(parts[0]);
            if (parts.size() > 1)
                action->setShortcut(QKeySequence(parts[1]));
        }
    }

    QToolBar* toolbar = window->addToolBar(QStringLiteral("Tools"));
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(16, 16));
    for (int i = 0; i < 14; ++i) {
        if (i == 4 || i == 8 || i == 11)
            toolbar->addSeparator();
        else
            toolbar->addAction(square(i * 25), QStringLiteral("Button %1").arg(i + 1));
    }

    auto* central = new QWidget(window.get());
    central->setFixedSize(784, 452);
    fill(central, QColor(0xF5, 0xF5, 0xF5));
    window->setCentralWidget(central);

    auto* container = new QFrame(central);
    container->setGeometry(8, 60, 768, 72);
    fill(container, QColor(0xC0, 0xC0, 0xC0));
    for (int i = 0; i < 6; ++i) {
        const int left = 8 + i * 128;
        auto* name = new QLineEdit(QStringLiteral("Type a colour name"), central);
        name->setGeometry(left + 4, 8, 120, 22);
        (new QRadioButton(central))->setGeometry(left + 56, 36, 20, 20);
        (new Swatch(QColor::fromHsv(i * 60, 255, 255), container))->setGeometry(i * 128 + 4, 4, 120, 64);
        auto* prop = new QLabel(QStringLiteral("W"), central);
        prop->setGeometry(left, 136, 128, 18);
        prop->setAlignment(Qt::AlignCenter);
    }
    (new Strip(central))->setGeometry(8, 158, 768, 20);

    auto* list = new QListWidget(central);
    list->setGeometry(8, 188, 250, 212);
    for (int i = 0; i < 12; ++i)
        list->addItem(QStringLiteral("Format %1").arg(i + 1));
    list->setCurrentRow(0);
    (new QLabel(QStringLiteral("On the clipboard"), central))->setGeometry(8, 406, 250, 18);
    auto* clip = new QLabel(QStringLiteral("#FF0000"), central);
    clip->setGeometry(8, 426, 250, 22);
    clip->setFrameShape(QFrame::Box);

    const char* buttons[] = {"Websafe Palette", "Failsafe Palette", "JavaScript Palette"};
    for (int i = 0; i < 3; ++i)
        (new QPushButton(QString::fromLatin1(buttons[i]), central))->setGeometry(274, 188 + 34 * i, 200, 28);
    (new QCheckBox(QStringLiteral("Colour Pick Mode"), central))->setGeometry(274, 298, 200, 22);
    (new QCheckBox(QStringLiteral("Copy JavaScript Names"), central))->setGeometry(274, 324, 200, 22);

    QScrollBar* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* bar = new QScrollBar(Qt::Horizontal, central);
        bar->setRange(0, 255);
        bar->setGeometry(490, 188 + 24 * i, 286, 18);
        if (!first)
            first = bar;
    }
    auto* frame = new QFrame(central);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(490, 266, 286, 80);
    (new QRadioButton(QStringLiteral("Dec"), frame))->setGeometry(10, 12, 60, 22);
    (new QRadioButton(QStringLiteral("Hex"), frame))->setGeometry(10, 44, 60, 22);
    for (int i = 0; i < 3; ++i)
        (new QLineEdit(QStringLiteral("255"), frame))->setGeometry(78 + 50 * i, 27, 44, 24);
    (new QPushButton(QStringLiteral("Set"), frame))->setGeometry(226, 26, 50, 26);

    auto* timer = new QTimer(window.get());
    timer->setInterval(200);
    timer->setTimerType(Qt::CoarseTimer);
    QObject::connect(timer, &QTimer::timeout, window.get(), [] {});
    timer->start();

    window->setFixedSize(window->sizeHint());
    first->setFocus();
    return window;
}
