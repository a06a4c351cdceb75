// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpcommands.h"

#include "help/htmlhelp.h"
#include "platform/messageboxservice.h"
#include "platform/shellservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <exception>

namespace huebix {

namespace {

const QString HelpFileName = QStringLiteral("huebix.chm");

void showProblem(MessageBoxService& messages, QWidget* owner, const QString& text)
{
    messages.show(owner, text, MessageTitle, MessageIcon::Exclamation, MessageButtons::Ok);
}

} // namespace

QString homePageAddress()
{
    return QStringLiteral("https://huebix.example.org/");
}

QString feedbackMailAddress()
{
    return QStringLiteral("feedback@huebix.example.org");
}

QString findHelpFile(const QString& programFolder, const QStringList& dataFolders)
{
    const QString besideProgram = QDir(programFolder).filePath(HelpFileName);
    if (QFileInfo(besideProgram).isFile())
        return besideProgram;
    for (const QString& folder : dataFolders) {
        const QString installed = QDir(folder).filePath(HelpFileName);
        if (QFileInfo(installed).isFile())
            return installed;
    }
    return besideProgram;
}

QString helpFilePath()
{
    QStringList dataFolders = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    const QStringList shared = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& folder : shared)
        dataFolders.append(QDir(folder).filePath(QStringLiteral("huebix")));
#ifdef HUEBIX_INSTALLED_HELP_FOLDER
    dataFolders.append(QStringLiteral(HUEBIX_INSTALLED_HELP_FOLDER));
#endif
    return findHelpFile(QCoreApplication::applicationDirPath(), dataFolders);
}

void showHelpTopic(HTMLHelp& helpViewer, MessageBoxService& messages, QWidget* owner, const QString& topic)
{
    helpViewer.setChmFile(helpFilePath());
    helpViewer.setTopicUrl(topic);
    if (!helpViewer.displayTopicUrl())
        showProblem(messages, owner, QStringLiteral("Problem with HTML Help."));
}

bool openWithShell(ShellService& shell, const QString& target)
{
    // A shell that fails by throwing has failed the request all the same.
    try {
        return shell.openUrl(target);
    } catch (const std::exception&) {
        return false;
    }
}

bool sendMailWithShell(ShellService& shell, const QString& address)
{
    return openWithShell(shell, QStringLiteral("mailto:") + address);
}

void openHomePage(ShellService& shell, MessageBoxService& messages, QWidget* owner)
{
    openWebAddress(shell, messages, owner, homePageAddress());
}

void openWebAddress(ShellService& shell, MessageBoxService& messages, QWidget* owner, const QString& address)
{
    if (!openWithShell(shell, address))
        showProblem(messages, owner, QStringLiteral("Problem with browser."));
}

void startMailTo(ShellService& shell, MessageBoxService& messages, QWidget* owner, const QString& address)
{
    if (!sendMailWithShell(shell, address))
        showProblem(messages, owner, QStringLiteral("Problem with mail client."));
}

} // namespace huebix
