// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace huebix {

class HTMLHelp;
class MessageBoxService;
class ShellService;

// Main help topic and the custom format's topic.
inline const QString MainHelpTopic = QStringLiteral("huebix1.htm");
inline const QString CustomFormatHelpTopic = QStringLiteral("huebix10.htm");

// The program's web addresses, shown in the About box and opened through the shell.
QString homePageAddress();
QString feedbackMailAddress();

// Full path of huebix.chm: beside the program first, then the installed data folder.
QString helpFilePath();
// The rule behind helpFilePath: huebix.chm in programFolder, else the first dataFolders entry that
// holds huebix.chm; programFolder's path when none does, so the viewer reports the missing file.
QString findHelpFile(const QString& programFolder, const QStringList& dataFolders);

// Shows a topic of huebix.chm; "Problem with HTML Help." when that cannot be done.
void showHelpTopic(HTMLHelp& helpViewer, MessageBoxService& messages, QWidget* owner, const QString& topic);

// Opens a document or web address with the shell's default action; false on failure.
[[nodiscard]] bool openWithShell(ShellService& shell, const QString& target);
// Starts a new mail to the address ("mailto:" + address); false on failure.
[[nodiscard]] bool sendMailWithShell(ShellService& shell, const QString& address);

// The Visit Huebix Home Page command: "Problem with browser." on failure.
void openHomePage(ShellService& shell, MessageBoxService& messages, QWidget* owner);
// Opens a web address in the browser: "Problem with browser." on failure.
void openWebAddress(ShellService& shell, MessageBoxService& messages, QWidget* owner, const QString& address);
// Starts a mail to the address: "Problem with mail client." on failure.
void startMailTo(ShellService& shell, MessageBoxService& messages, QWidget* owner, const QString& address);

} // namespace huebix
