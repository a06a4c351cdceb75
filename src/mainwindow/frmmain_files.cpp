// The File menu: New, Open, Open in Notepad, Save, Save As, and the save question.
#include "mainwindow/frmmain.h"

#include "palette/palettefile.h"
#include "settings/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace huebix {

namespace {
const QString Title = QStringLiteral("Huebix");
const QString CaptionPrefix = QStringLiteral("Huebix - ");
const QString NewPaletteCaption = QStringLiteral("Huebix - New palette");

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
} // namespace

bool FrmMain::askToSaveChangedPalette()
{
    if (!IsPaletteChanged())
        return true;
    const MessageAnswer answer = m_services.messages.show(
        this, QStringLiteral("The palette has been changed. Do you want to save it?"), Title,
        MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return false;
    // A save that failed or whose dialog was cancelled stops the command as Cancel does:
    // going on would drop the palette that was to be saved.
    if (answer == MessageAnswer::Yes)
        return savePalette();
    return true;
}

void FrmMain::mnuFileNew_Click()
{
    if (!askToSaveChangedPalette())
        return;
    ResetColourMarks();
    m_palette.PaletteFilePath.clear();
    LockWindowRedraw();
    FillColourMarks(NewPaletteCaption);
    UnlockWindowRedraw();
}

void FrmMain::mnuFileOpen_Click()
{
    if (!askToSaveChangedPalette())
        return;
    const QString path = ShowOpenDialog();
    if (path.isEmpty())
        return;

    QFile file(path);
    // Only a regular file is read: a folder, a named pipe or a device is not a palette.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        // A file that cannot be read leaves the palette as it was.
        m_services.messages.show(this,
                                 QStringLiteral("The file\r\n\r\n") + path
                                     + QStringLiteral("\r\n\r\ncould not be opened."),
                                 Title, MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    const PaletteLinesResult read = CollectPaletteLines(file);
    file.close();
    if (read.readError) {
        m_services.messages.show(this,
                                 QStringLiteral("The file\r\n\r\n") + path
                                     + QStringLiteral("\r\n\r\ncould not be opened."),
                                 Title, MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    if (read.tooManyLines || read.tooLarge || !ReadPaletteFile(read.lines, m_palette)) {
        m_services.messages.show(this, rejectionMessage(path), Title, MessageIcon::Exclamation,
                                 MessageButtons::Ok);
        return;
    }
    FillColourMarks(CaptionPrefix + LastPathPart(path, PathSeparator()));
    m_palette.PaletteFilePath = path;
}

void FrmMain::mnuFileOpenInNotepad_Click()
{
    const QString path = ShowNotepadDialog();
    if (path.isEmpty())
        return;
    bool opened = false;
    try {
        opened = m_services.shell.openInTextEditor(path);
    } catch (...) {
        opened = false;
    }
    if (!opened)
        m_services.messages.show(this, QStringLiteral("Could not open file in Notepad."), Title,
                                 MessageIcon::Exclamation, MessageButtons::Ok);
}

void FrmMain::mnuFileSave_Click()
{
    savePalette();
}

void FrmMain::mnuFileSaveAs_Click()
{
    savePaletteAs();
}

bool FrmMain::savePalette()
{
    if (windowTitle().mid(9) == QLatin1String("New palette"))
        return savePaletteAs();
    return WritePaletteFile(m_palette.PaletteFilePath);
}

bool FrmMain::savePaletteAs()
{
    const QString path = ShowSaveDialog();
    if (path.isEmpty())
        return false;
    if (!WritePaletteFile(path))
        return false;
    setWindowTitle(CaptionPrefix + LastPathPart(path, PathSeparator()));
    m_palette.PaletteFilePath = path;
    return true;
}

bool FrmMain::WritePaletteFile(const QString& path)
{
    if (!huebix::WritePaletteFile(path, shownNames(), m_palette, m_settings.CustomFormat)) {
        // The snapshot stays as it was, so the palette still counts as changed.
        m_services.messages.show(this, QStringLiteral("Could not save. Check if file or folder is read-only."),
                                 Title, MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    for (int i = 0; i < MarkCount; ++i)
        setNameBackground(i, 16777215);
    return true;
}

QString FrmMain::dialogInitialFolder()
{
    if (!IsUsableFolder(m_settings.StandardFolder)) {
        GetDesktopFolder(m_settings);
        m_settings.StandardFolder = m_settings.DefaultFolder;
    }
    return m_settings.StandardFolder;
}

QString FrmMain::ShowSaveDialog()
{
    return m_services.files.saveFile(this, QStringLiteral("Save Palette As"), dialogInitialFolder());
}

QString FrmMain::ShowOpenDialog()
{
    return withTextSuffix(
        m_services.files.openFile(this, QStringLiteral("Open Palette In Huebix"), dialogInitialFolder()));
}

QString FrmMain::ShowNotepadDialog()
{
    return withTextSuffix(
        m_services.files.openFile(this, QStringLiteral("Open Palette In Notepad"), dialogInitialFolder()));
}

} // namespace huebix
