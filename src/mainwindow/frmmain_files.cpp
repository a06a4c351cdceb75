// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu: New, Open, Open in Notepad, Save, Save As, and the save question.
#include "mainwindow/frmmain.h"
#include "mainwindow/filemessages.h"

#include "mainwindow/mainwindowtexts.h"
#include "mainwindow/marksrow.h"
#include "mainwindow/userinputhold.h"
#include "palette/openpalettefile.h"
#include "palette/palettefile.h"
#include "palette/palettelines.h"
#include "palette/regularfile.h"
#include "settings/settings.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace huebix {

namespace {

QString rejectionMessage(const QString& path)
{
    return QStringLiteral("You tried to open the file\r\n\r\n") + path
         + QStringLiteral("\r\n\r\nThis file has not been made in Huebix and cannot be opened in Huebix");
}
// A name typed without an extension means the text file of that name, as in Save As,
// unless a file of the very name typed exists.
QString withTextSuffix(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path) || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QStringLiteral(".txt");
}

// Before Save writes over the file: true to go on, false when another program changed the
// file since it was opened or saved here and the user keeps that version.
bool overwriteConfirmed(MessageBoxService& messages, QWidget* owner, const QString& path, const FileStamp& stamp)
{
    if (!changedSince(path, stamp))
        return true;
    return messages.show(owner,
                         QStringLiteral("The file\r\n") + path
                             + QStringLiteral("\r\nhas been changed by another program since it was opened in "
                                              "Huebix. Do you want to overwrite it?"),
                         MessageTitle, MessageIcon::Exclamation, MessageButtons::YesNo)
        == MessageAnswer::Yes;
}
} // namespace

QString couldNotOpenMessage(const QString& path)
{
    return QStringLiteral("The file\r\n\r\n") + path + QStringLiteral("\r\n\r\ncould not be opened.");
}

// Names that long could not all be saved within what Open accepts (see MaxMarkNameLength).
QString namesShortenedMessage(const QString& path)
{
    return QStringLiteral("The file\r\n\r\n") + path
         + QStringLiteral("\r\n\r\nhas colour names longer than Huebix can save. They have been shortened to %1 characters.")
               .arg(MaxMarkNameLength);
}

bool FrmMain::askToSaveChangedPalette()
{
    if (!isPaletteChanged())
        return true;
    const MessageAnswer answer = m_services.messages.show(
        this, SaveChangedPaletteQuestion, MessageTitle,
        MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return false;
    // A save that failed or whose dialog was cancelled stops the command as Cancel does:
    // going on would drop the palette that was to be saved.
    if (answer == MessageAnswer::Yes)
        return savePalette();
    return true;
}

void FrmMain::newPalette()
{
    if (!askToSaveChangedPalette())
        return;
    resetColourMarks();
    m_palette.paletteFilePath.clear();
    m_palette.paletteFileStamp = FileStamp();
    lockWindowRedraw();
    fillColourMarks(QString());
    unlockWindowRedraw();
}

void FrmMain::openPalette()
{
    if (!askToSaveChangedPalette())
        return;
    const QString path = showOpenDialog();
    if (path.isEmpty())
        return;

    // The read runs off the window's thread with a deadline, so a file whose read hangs
    // leaves the window painting and closable; meanwhile no other command can start.
    PaletteFileRead file;
    const bool wasShown = isVisible();
    {
        const UserInputHold hold;
        file = openPaletteFileWithin(path);
    }
    if (wasShown && !isVisible())
        return; // closed while waiting: nothing is left to open into
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool readable = file.outcome != PaletteFileRead::Outcome::CouldNotOpen;
    PaletteLinesResult read = readable ? collectPaletteLines(buffer) : PaletteLinesResult{};
    read.tooLarge = read.tooLarge || file.outcome == PaletteFileRead::Outcome::TooLarge;
    if (!readable || read.readError) {
        // A file that cannot be read leaves the palette as it was.
        m_services.messages.show(this, couldNotOpenMessage(path), MessageTitle, MessageIcon::Exclamation,
                                 MessageButtons::Ok);
        return;
    }
    bool namesShortened = false;
    if (read.tooManyLines || read.tooLarge || !readPaletteFile(read.lines, m_palette, &namesShortened)) {
        m_services.messages.show(this, rejectionMessage(path), MessageTitle, MessageIcon::Exclamation,
                                 MessageButtons::Ok);
        return;
    }
    fillColourMarks(lastPathPart(path, pathSeparator()));
    m_palette.paletteFilePath = path;
    m_palette.paletteFileStamp = stampOf(path, file.bytes);
    if (namesShortened)
        m_services.messages.show(this, namesShortenedMessage(path), MessageTitle, MessageIcon::Information,
                                 MessageButtons::Ok);
}

void FrmMain::openPaletteInTextEditor()
{
    const QString path = showNotepadDialog();
    if (path.isEmpty())
        return;
    bool opened = false;
    try {
        opened = m_services.shell.openInTextEditor(path);
    } catch (...) {
        opened = false;
    }
    if (!opened)
        m_services.messages.show(this, QStringLiteral("Could not open file in Notepad."), MessageTitle,
                                 MessageIcon::Exclamation, MessageButtons::Ok);
}

bool FrmMain::savePalette()
{
    if (m_paletteIsNew)
        return savePaletteAs();
    // Two copies of the program with one file: the other copy's save is not lost unasked.
    // No cancels the save, which stops a command that asked for it.
    if (!overwriteConfirmed(m_services.messages, this, m_palette.paletteFilePath, m_palette.paletteFileStamp))
        return false;
    return writePaletteFile(m_palette.paletteFilePath);
}

bool FrmMain::savePaletteAs()
{
    const QString path = showSaveDialog();
    if (path.isEmpty())
        return false;
    if (!writePaletteFile(path))
        return false;
    showPaletteName(lastPathPart(path, pathSeparator()));
    m_palette.paletteFilePath = path;
    return true;
}

bool FrmMain::writePaletteFile(const QString& path)
{
    if (!huebix::writePaletteFile(path, shownNames(), m_palette, m_settings.customFormat)) {
        // The snapshot stays as it was, so the palette still counts as changed.
        m_services.messages.show(this, QStringLiteral("Could not save. Check if file or folder is read-only."),
                                 MessageTitle, MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    m_marks->clearNameHighlights();
    return true;
}

QString FrmMain::dialogInitialFolder()
{
    if (!isUsableFolder(m_settings.standardFolder)) {
        getDesktopFolder(m_settings);
        m_settings.standardFolder = m_settings.defaultFolder;
    }
    return m_settings.standardFolder;
}

QString FrmMain::showSaveDialog()
{
    return m_services.files.saveFile(this, QStringLiteral("Save Palette As"), dialogInitialFolder());
}

QString FrmMain::showOpenDialog()
{
    return withTextSuffix(
        m_services.files.openFile(this, QStringLiteral("Open Palette In Huebix"), dialogInitialFolder()));
}

QString FrmMain::showNotepadDialog()
{
    return withTextSuffix(
        m_services.files.openFile(this, QStringLiteral("Open Palette In Notepad"), dialogInitialFolder()));
}

} // namespace huebix
