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

QString HomePageAddress()
{
    return QStringLiteral("https://huebix.example.org/");
}

QString FeedbackMailAddress()
{
    return QStringLiteral("feedback@huebix.example.org");
}

QString FindHelpFile(const QString& programFolder, const QStringList& dataFolders)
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

QString HelpFilePath()
{
    QStringList dataFolders = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    const QStringList shared = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& folder : shared)
        dataFolders.append(QDir(folder).filePath(QStringLiteral("huebix")));
#ifdef HUEBIX_INSTALLED_HELP_FOLDER
    dataFolders.append(QStringLiteral(HUEBIX_INSTALLED_HELP_FOLDER));
#endif
    return FindHelpFile(QCoreApplication::applicationDirPath(), dataFolders);
}

void ShowHelpTopic(HTMLHelp& helpViewer, MessageBoxService& messages, QWidget* owner, const QString& topic)
{
    helpViewer.setCHMFile(HelpFilePath());
    helpViewer.setTopicURL(topic);
    if (!helpViewer.DisplayTopicURL())
        showProblem(messages, owner, QStringLiteral("Problem with HTML Help."));
}

bool OpenWithShell(ShellService& shell, const QString& target)
{
    // A shell that fails by throwing has failed the request all the same.
    try {
        return shell.openUrl(target);
    } catch (const std::exception&) {
        return false;
    }
}

bool SendMailWithShell(ShellService& shell, const QString& address)
{
    return OpenWithShell(shell, QStringLiteral("mailto:") + address);
}

void OpenHomePage(ShellService& shell, MessageBoxService& messages, QWidget* owner)
{
    OpenWebAddress(shell, messages, owner, HomePageAddress());
}

void OpenWebAddress(ShellService& shell, MessageBoxService& messages, QWidget* owner, const QString& address)
{
    if (!OpenWithShell(shell, address))
        showProblem(messages, owner, QStringLiteral("Problem with browser."));
}

void StartMailTo(ShellService& shell, MessageBoxService& messages, QWidget* owner, const QString& address)
{
    if (!SendMailWithShell(shell, address))
        showProblem(messages, owner, QStringLiteral("Problem with mail client."));
}

} // namespace huebix
