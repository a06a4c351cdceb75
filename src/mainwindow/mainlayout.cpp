// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/mainlayout.h"

#include <QVariant>
#include <QWidget>

namespace huebix::mainlayout {

void setArrayName(QWidget* widget, const char* name, int index)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setProperty("index", index);
}

} // namespace huebix::mainlayout
