// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/onelinetext.h"

namespace huebix {

QString oneLineText(const QString& text)
{
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(u'\t')})
        line.replace(c, QLatin1Char(' '));
    return line;
}

} // namespace huebix
