// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace huebix {

// Areas with a fixed light background keep dark text on it, whatever the desktop's theme:
// this palette has the given window colour and every text, button, base, highlight and
// placeholder colour that reads on a light background.
QPalette lightPalette(const QColor& window);

// Gives the widget lightPalette(window) and has it fill its background; its children inherit it.
void fillWithLightPalette(QWidget* widget, const QColor& window);

// Black or white, whichever reads better on the background.
QColor readableTextOn(const QColor& background);

// WCAG 2.x relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor& colour);

// WCAG 2.x contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace huebix
