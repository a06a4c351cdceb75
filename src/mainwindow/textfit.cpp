// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/textfit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace huebix {

namespace {

QStringList textsOf(const QWidget* widget, const QString& shown)
{
    QStringList texts = widget->property(FitTextsProperty).toStringList();
    if (!shown.isEmpty())
        texts.append(shown);
    return texts;
}

int widestOf(const QFontMetrics& metrics, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

QSize shownLineEditFitSize(const QLineEdit* edit)
{
    const QStringList texts = textsOf(edit, edit->text()) + textsOf(edit, edit->placeholderText());
    if (texts.isEmpty())
        return {};
    return lineEditFitSize(edit, edit->fontMetrics(), texts);
}

QSize labelFitSize(const QLabel* label)
{
    if (label->wordWrap())
        return {};
    const QStringList texts = textsOf(label, label->text());
    if (texts.isEmpty())
        return {};
    const QFontMetrics metrics = label->fontMetrics();
    const QMargins margins = label->contentsMargins();
    const int extra = 2 * label->margin();
    // Glyphs may reach beyond their advance (italics, the first and last letters).
    const int overhang = std::max(0, -metrics.leftBearing(QLatin1Char('W'))) + 2;
    return QSize(widestOf(metrics, texts) + overhang + extra + margins.left() + margins.right(),
                 metrics.height() + extra + margins.top() + margins.bottom());
}

QSize listFitSize(const QListWidget* list)
{
    if (list->count() == 0)
        return {};
    const int frame = 2 * list->frameWidth();
    int height = frame;
    for (int row = 0; row < list->count(); ++row)
        height += list->sizeHintForRow(row);
    return QSize(list->sizeHintForColumn(0) + frame, height);
}

// What the caption needs; a style's wish for a wide button (Fusion's 80 pixels) is no need.
QSize pushButtonFitSize(const QPushButton* button)
{
    if (button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QFontMetrics metrics = button->fontMetrics();
    const QStyle* style = button->style();
    const int side = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
        + style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    const QSize text(metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))), metrics.height());
    return QSize(text.width() + 2 * side, style->sizeFromContents(QStyle::CT_PushButton, &option, text, button).height());
}

} // namespace

QSize lineEditFitSize(const QLineEdit* edit, const QFontMetrics& metrics, const QStringList& texts)
{
    // QLineEdit keeps 2 pixels each side and 1 above and below the text, and one for the caret.
    const QMargins margins = edit->textMargins();
    QSize contents(widestOf(metrics, texts) + 4 + 1 + margins.left() + margins.right(),
                   metrics.height() + 2 + margins.top() + margins.bottom());
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit);
}

QSize textFitSize(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return shownLineEditFitSize(edit);
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return labelFitSize(label);
    if (const auto* list = qobject_cast<const QListWidget*>(widget))
        return listFitSize(list);
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return pushButtonFitSize(button);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().isEmpty() ? QSize() : button->sizeHint();
    return {};
}

double growthToFit(const QWidget* widget, QSize need)
{
    if (need.isEmpty() || widget->width() <= 0 || widget->height() <= 0)
        return 1.0;
    return std::max({1.0, double(need.width()) / widget->width(), double(need.height()) / widget->height()});
}

double textFitFactor(const QWidget* root, const QList<const QWidget*>& measured)
{
    double factor = 1.0;
    const auto children = root->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        if (child->isWindow() || measured.contains(child))
            continue;
        factor = std::max(factor, growthToFit(child, textFitSize(child)));
    }
    return factor;
}

double chooseGrowth(double need, double room)
{
    need = std::max(1.0, need);
    const double step = std::ceil(need * GrowthSteps - 1e-9) / GrowthSteps;
    if (step <= room)
        return step;
    // Between need and the step: as much as the screen has room for.
    return std::max(need, room);
}

void removeHeight(QWidget* root, int y, int amount)
{
    const auto children = root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow())
            continue;
        QRect r = child->geometry();
        if (r.top() >= y) {
            r.translate(0, -amount);
        } else if (r.bottom() >= y) {
            r.setHeight(std::max(1, r.height() - amount));
            removeHeight(child, y - r.top(), amount);
        }
        child->setGeometry(r);
    }
}

void scaleChildGeometry(QWidget* root, double factor)
{
    const auto scale = [factor](int value) { return static_cast<int>(std::lround(value * factor)); };
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->isWindow())
            continue;
        const QRect r = child->geometry();
        const int left = scale(r.left());
        const int top = scale(r.top());
        child->setGeometry(left, top, scale(r.left() + r.width()) - left, scale(r.top() + r.height()) - top);
    }
}

} // namespace huebix
