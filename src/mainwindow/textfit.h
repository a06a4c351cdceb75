// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>
#include <QStringList>

class QFontMetrics;
class QLineEdit;
class QWidget;

namespace huebix {

// Name of a QStringList property: texts a widget will show later that must fit it too.
inline constexpr char FitTextsProperty[] = "huebixFitTexts";

// The size a widget needs to show its text, and the texts of its FitTextsProperty, whole in
// its own font; an empty size when it shows no text or is laid out by others.
QSize textFitSize(const QWidget* widget);

// The size edit needs to show the widest of texts whole in the font of metrics, with its
// frame, its text margins and the caret; textFitSize measures line edits so.
QSize lineEditFitSize(const QLineEdit* edit, const QFontMetrics& metrics, const QStringList& texts);

// How much widget must grow (1 or more) to reach need; 1 for an empty need or a widget not laid out.
double growthToFit(const QWidget* widget, QSize need);

// How much a fixed layout below root must grow (1 or more) for every widget in it to reach
// its textFitSize; the widgets in measured are left out (their caller fitted them already).
double textFitFactor(const QWidget* root, const QList<const QWidget*>& measured = {});

// Steps in which a fixed layout grows: a 24th of its size at the usual font.
inline constexpr int GrowthSteps = 24;

// How much a fixed layout grows for a font whose texts need it to grow by need, when the
// screen has room for a growth of room: the smallest step at or above need where it fits,
// else all the room when that still gives need, else need itself (the caller must then make
// room some other way). The result is never below need nor below 1.
double chooseGrowth(double need, double room);

// Takes amount pixels out of the height of root at line y: widgets wholly below y move up,
// widgets across y lose the height (and so do their children across it), widgets above y stay.
void removeHeight(QWidget* root, int y, int amount);

// Scales the position and size of every widget below root by factor. Edges are scaled, not
// sizes, so widgets that touched still touch and the order and alignment stay the same.
void scaleChildGeometry(QWidget* root, double factor);

} // namespace huebix
