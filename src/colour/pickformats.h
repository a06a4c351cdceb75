// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace huebix {

// The texts a colour picked from the command line can be printed in: the twelve code
// formats (0..11, as CodeFormat) and the four CSS texts of Colour Details.
enum class CssText { Hex, Rgb, Hsl, Oklch };

struct PickFormat {
    int codeFormat = 0;                // used when css is empty
    std::optional<CssText> css;
};

// The format a user named: one of the twelve list texts ("VB Hex") or "css-hex", "css-rgb",
// "css-hsl", "css-oklch"; letter case and surrounding spaces do not count. nullopt for any
// other name.
std::optional<PickFormat> pickFormatNamed(const QString& name);
// Every name pickFormatNamed takes, in list order, as the user would type them.
QStringList pickFormatNames();
// The colour's text in the format; the template serves the Custom format.
QString pickFormatText(const PickFormat& format, const Rgb& colour, const QString& customTemplate);

} // namespace huebix
