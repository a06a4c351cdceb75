// SPDX-License-Identifier: GPL-3.0-or-later
#include "palettewindows/paletteform.h"

#include "platform/accessibility.h"
#include "platform/fixedpalette.h"

#include <QPalette>
#include <QWidget>

namespace huebix {

void setUpPaletteForm(QWidget* form, const QString& formName, const QString& caption,
                      QSize clientSize)
{
    form->setObjectName(formName);
    form->setProperty("huebixForm", true);
    form->setWindowTitle(caption);
    form->setAttribute(Qt::WA_DeleteOnClose);
    fillWithLightPalette(form, Qt::white);
    form->setFixedSize(clientSize);
    // A square's tooltip shows whenever the pointer rests on it, active window or not.
    form->setAttribute(Qt::WA_AlwaysShowToolTips);
    markAsFrame(form);
}

} // namespace huebix
