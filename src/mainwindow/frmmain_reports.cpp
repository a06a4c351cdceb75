// SPDX-License-Identifier: GPL-3.0-or-later
// Colour Properties and Find JavaScript Names.
#include "mainwindow/frmmain.h"

#include "colour/referencetables.h"
#include "mainwindow/colourannouncer.h"
#include "mainwindow/marksrow.h"

namespace huebix {

namespace {
const QString LineBreak2 = QStringLiteral("\r\n\r\n");
} // namespace

void FrmMain::showColourProperties()
{
    const qint32 c = m_marks->sampleColour(m_palette.selectedMark);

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
    if (k != -1 && name != m_marks->name(m_palette.selectedMark)) {
        report += LineBreak2 + QStringLiteral("Do you want to change the name of the selected colour to ") + name
                + QStringLiteral("?");
        const MessageAnswer answer =
            m_services.messages.show(this, report, title, MessageIcon::Information, MessageButtons::YesNo);
        if (answer == MessageAnswer::Yes) {
            m_marks->enterName(m_palette.selectedMark, name);
            m_announcer->nameShown();
        }
        return;
    }
    m_services.messages.show(this, report, title, MessageIcon::Information, MessageButtons::Ok);
}

void FrmMain::findJavaScriptNames()
{
    m_marks->writeJavaScriptNames();
    m_announcer->nameShown();
}

} // namespace huebix
