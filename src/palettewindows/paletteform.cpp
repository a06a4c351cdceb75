#include "palettewindows/paletteform.h"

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
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, Qt::white);
    form->setPalette(palette);
    form->setAutoFillBackground(true);
    form->setFixedSize(clientSize);
}

} // namespace huebix
