// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: a plain Qt Widgets program with the same controls as the main
// window, built the same way but doing nothing else. Its start-up time and memory are
// what Qt itself costs on this machine.
#include "floorwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const std::unique_ptr<QMainWindow> window = makeFloorWindow();
    window->show();
    return QApplication::exec();
}
