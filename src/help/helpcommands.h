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
QString HomePageAddress();
QString FeedbackMailAddress();

// Full path of huebix.chm: beside the program first, then the installed data folder.
QString HelpFilePath();
// The rule behind HelpFilePath: huebix.chm in programFolder, else the first dataFolders entry that
// holds huebix.chm; programFolder's path when none does, so the viewer reports the missing file.
QString FindHelpFile(const QString& programFolder, const QStringList& dataFolders);

// Shows a topic of huebix.chm; "Problem with HTML Help." when that cannot be done.
void ShowHelpTopic(HTMLHelp& helpViewer, MessageBoxService& messages, QWidget* owner, const QString& topic);

// Opens a document or web address with the shell's default action; false on failure.
[[nodiscard]] bool OpenWithShell(ShellService& shell, const QString& target);
// Starts a new mail to the address ("mailto:" + address); false on failure.
[[nodiscard]] bool SendMailWithShell(ShellService& shell, const QString& address);

// The Visit Huebix Home Page command: "Problem with browser." on failure.
void OpenHomePage(ShellService& shell, MessageBoxService& messages, QWidget* owner);
// Opens a web address in the browser: "Problem with browser." on failure.
void OpenWebAddress(ShellService& shell, MessageBoxService& messages, QWidget* owner, const QString& address);
// Starts a mail to the address: "Problem with mail client." on failure.
void StartMailTo(ShellService& shell, MessageBoxService& messages, QWidget* owner, const QString& address);

} // namespace huebix
