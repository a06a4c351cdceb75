// SPDX-License-Identifier: GPL-3.0-or-later
// Where the drag benchmark presses: the red scroll bar's thumb, the selected sample and
// the Colour Pick Mode check box of the main window, and the matching places of the
// floor window, found by building both windows on Qt's offscreen platform with a fresh
// configuration. The layouts are fixed, so the places are the same on the X server.
#include "dragtargets.h"

#include "fakeplatform.h"
#include "floor/floorwindow.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/huebixapplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>

namespace {

// The thumb's centre for a value, in the window's coordinates.
DragPoint thumbCentre(const QScrollBar* bar, int value)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = false;
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QPoint p = bar->mapTo(bar->window(), thumb.center());
    return {p.x(), p.y()};
}

DragPoint centreOf(const QWidget* widget)
{
    const QPoint p = widget->mapTo(widget->window(), widget->rect().center());
    return {p.x(), p.y()};
}

DragTargets barTargets(const QScrollBar* bar)
{
    DragTargets t;
    t.thumbAtMinimum = thumbCentre(bar, bar->minimum());
    t.thumb = thumbCentre(bar, bar->value());
    return t;
}

} // namespace

std::map<std::string, DragTargets> findDragTargets(int argc, char* argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    huebix::HuebixApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvande"));
    QCoreApplication::setApplicationName(QStringLiteral("Huebix 2004"));

    std::map<std::string, DragTargets> targets;
    {
        huebix::testing::FakePlatform platform;
        huebix::FrmMain window(platform.services());
        window.show();
        QCoreApplication::processEvents();
        DragTargets t = barTargets(window.findChild<QScrollBar*>(QStringLiteral("hsbRed")));
        t.pickMode = centreOf(window.findChild<QCheckBox*>(QStringLiteral("chkColorPick")));
        for (const QWidget* sample : window.findChildren<QWidget*>(QStringLiteral("picSample"))) {
            if (sample->property("index").toInt() == 0)
                t.sample = centreOf(sample);
        }
        targets["huebix"] = t;
    }
    {
        const std::unique_ptr<QMainWindow> window = makeFloorWindow();
        window->show();
        QCoreApplication::processEvents();
        DragTargets t = barTargets(window->findChild<QScrollBar*>());
        // The first sample of the floor's sample row (the row starts at 8, 60 in the
        // central widget, the first sample 4 pixels inside it, 120 x 64).
        const QPoint sample = window->centralWidget()->mapTo(window.get(), QPoint(8 + 4 + 60, 60 + 4 + 32));
        t.sample = {sample.x(), sample.y()};
        targets["floor"] = t;
    }
    return targets;
}
