// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace huebix {

// Gives a palette window what every one shares: its form name, the caption, a white
// background, a fixed client size, unloading when closed, and Escape to close it. The
// window has no owner.
void setUpPaletteForm(QWidget* form, const QString& formName, const QString& caption,
                      QSize clientSize);

} // namespace huebix
