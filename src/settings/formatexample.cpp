// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/formatexample.h"

#include "colour/codeformats.h"

namespace huebix {

QString buildFormatExample(int position, const QString& customFormat)
{
    constexpr int red = 255;
    constexpr int green = 204;
    constexpr int blue = 0;
    if (!codeFormatRecord(position))
        return QString();
    QString example = formatCodeText(position, red, green, blue, customFormat);
    // The dialog's HTML examples leave out the "#" that the copied code texts carry.
    if (position == HtmlHex || position == LowerCaseHtmlHex)
        example.remove(0, 1);
    return example;
}

} // namespace huebix
