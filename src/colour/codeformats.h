// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QString>
#include <QStringList>

namespace huebix {

// The twelve code formats. The number is also the position in both format lists
// and the value of the FormatIndex setting.
enum CodeFormat : int {
    HtmlHex = 0,
    LowerCaseHtmlHex = 1,
    VbHex = 2,
    Vb = 3,
    CppHex = 4,
    DelphiHex = 5,
    Access = 6,
    DotNetHtml = 7,
    DotNetOle = 8,
    DotNetWin32 = 9,
    Java = 10,
    Custom = 11,
};

constexpr int CodeFormatCount = 12;

// "HTML Hex", "Lower Case HTML Hex", ... "Custom", in format order.
const QStringList& formatListTexts();

// The code text of a colour in a format; the template is used by Custom only.
// Formats outside 0..11 give the empty text. Pure: no side effects.
QString formatCodeText(int format, int red, int green, int blue, const QString& customTemplate);
QString formatCodeText(int format, const Rgb& colour, const QString& customTemplate);

// Fills a custom template: each of the ten tokens replaced in the fixed order
// %UR% %UG% %UB% %LR% %LG% %LB% %DR% %DG% %DB% %LD%, each step on the previous result.
QString fillCustomTemplate(const QString& customTemplate, int red, int green, int blue);

} // namespace huebix
