// SPDX-License-Identifier: GPL-3.0-or-later
#include "palettewindows/paletteform.h"

#include "platform/accessibility.h"
#include "platform/fixedpalette.h"

#include <QKeySequence>
#include <QPalette>
#include <QShortcut>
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
    // Escape closes the window, as it closes the program's dialogs.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), form, form, &QWidget::close);
    close->setObjectName(QStringLiteral("escapeCloses"));
}

} // namespace huebix
