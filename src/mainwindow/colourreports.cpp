// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/colourreports.h"

#include "colour/channeltext.h"
#include "colour/referencetables.h"
#include "mainwindow/marksrow.h"
#include "mainwindow/palettehistory.h"
#include "platform/messageboxservice.h"

namespace huebix {

namespace {
const QString LineBreak2 = QStringLiteral("\r\n\r\n");
} // namespace

void ColourReports::showColourProperties(QWidget* owner)
{
    const qint32 c = colourLong(m_document.selectedColour());

    const QString websafe = isWebsafeColour(c) ? QStringLiteral("The selected colour is a websafe colour.")
                                               : QStringLiteral("The selected colour is not a websafe colour.");
    const int k = findJavaScriptColour(c);
    QString name;
    QString javaScript;
    if (k == -1) {
        javaScript = QStringLiteral("The selected colour is not a JavaScript colour.");
    } else {
        name = colourTables().javaScriptNames[static_cast<size_t>(k)];
        QString shown = name;
        if (name == QLatin1String("aqua") || name == QLatin1String("cyan")) {
            name = QStringLiteral("cyan");
            shown = QStringLiteral("cyan (also known as aqua)");
        } else if (name == QLatin1String("fuchsia") || name == QLatin1String("magenta")) {
            name = QStringLiteral("magenta");
            shown = QStringLiteral("magenta (also known as fuchsia)");
        }
        javaScript = QStringLiteral("The selected colour is a JavaScript colour.") + LineBreak2
                   + QStringLiteral("In JavaScript, the name of the selected colour is ") + shown
                   + QStringLiteral(".");
    }
    const QString failsafe = isFailsafeColour(c)
                               ? QStringLiteral("The selected colour will look good in failsafe mode.")
                               : QStringLiteral("The selected colour will not look good in failsafe mode.");
    QString report = websafe + LineBreak2 + failsafe + LineBreak2 + javaScript;

    const QString title = QStringLiteral("Colour Properties");
    if (k != -1 && name != m_document.name(m_document.selectedMark())) {
        report += LineBreak2 + QStringLiteral("Do you want to change the name of the selected colour to ") + name
                + QStringLiteral("?");
        const MessageAnswer answer =
            m_messages.show(owner, report, title, MessageIcon::Information, MessageButtons::YesNo);
        if (answer == MessageAnswer::Yes) {
            const auto step = m_history.gesture();
            m_marks.enterName(m_document.selectedMark(), name);
        }
        return;
    }
    m_messages.show(owner, report, title, MessageIcon::Information, MessageButtons::Ok);
}

void ColourReports::findJavaScriptNames()
{
    const auto step = m_history.gesture();
    m_marks.writeJavaScriptNames(m_document.colours());
}

} // namespace huebix
