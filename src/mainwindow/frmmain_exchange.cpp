// SPDX-License-Identifier: GPL-3.0-or-later
// Palettes to and from other programs: Export, Import, and colours dragged in and out.
#include "mainwindow/frmmain.h"

#include "mainwindow/clipboardcopier.h"
#include "mainwindow/colourdrag.h"
#include "mainwindow/filemessages.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/marksrow.h"
#include "mainwindow/unexpectederror.h"
#include "mainwindow/userinputhold.h"
#include "palette/palettefile.h"
#include "palette/atomicfile.h"
#include "palette/openpalettefile.h"
#include "palette/paletteexchange.h"
#include "palette/regularfile.h"
#include "settings/settings.h"

#include <QFile>
#include <QFileInfo>

namespace huebix {

namespace {
const QString Title = QStringLiteral("Huebix");

void showExclamation(MessageBoxService& messages, QWidget* owner, const QString& text)
{
    messages.show(owner, text, Title, MessageIcon::Exclamation, MessageButtons::Ok);
}
} // namespace

void FrmMain::connectExchange()
{
    const auto& marks = m_marks->samples();
    const QList<QWidget*> samples(marks.begin(), marks.end());
    new ColourDropTarget(centralWidget(), samples,
                         guarded([this](int index, const Rgb& colour) { dropColourOnMark(index, colour); }));
    m_copier->allowDragOut([this] { return scrollBarColour(); });
}

void FrmMain::exportPalette()
{
    const FileChoice choice = m_services.files.saveFileOf(this, QStringLiteral("Export Palette"),
                                                          dialogInitialFolder(), exportFilters());
    if (choice.path.isEmpty())
        return;
    const ExportTarget target = exportTargetFor(choice.path, choice.filter);
    // The dialog asked about overwriting the name it was given, not about the one with the
    // filter's extension added.
    if (target.path != choice.path && QFileInfo::exists(target.path)) {
        const MessageAnswer answer = m_services.messages.show(
            this, target.path + QStringLiteral(" already exists.\r\nDo you want to replace it?"), Title,
            MessageIcon::Question, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes)
            return;
    }
    const QString fileName = lastPathPart(target.path, pathSeparator());
    const QString paletteName = fileName.left(fileName.size() - 4); // every target ends in ".xxx"
    // An export is a copy: the palette's own file, caption and saved state stay as they are.
    if (!writeFileAtomically(target.path,
                             exchangeBytes(target.format, shownNames(), m_palette.markColours, paletteName)))
        showExclamation(m_services.messages, this,
                        QStringLiteral("The palette could not be exported to\r\n") + target.path
                            + QLatin1Char('.'));
}

void FrmMain::importPalette()
{
    if (!askToSaveChangedPalette())
        return;
    const QString path = m_services.files.openFileOf(this, QStringLiteral("Import Palette"),
                                                      dialogInitialFolder(), importFilters());
    if (path.isEmpty())
        return;

    // As Open does, the file is read off the window's thread, within a deadline.
    PaletteFileRead read;
    const bool wasShown = isVisible();
    {
        const UserInputHold hold;
        read = openPaletteFileWithin(path);
    }
    if (wasShown && !isVisible())
        return; // closed while waiting
    if (read.outcome == PaletteFileRead::Outcome::CouldNotOpen) {
        showExclamation(m_services.messages, this, couldNotOpenMessage(path));
        return;
    }
    const auto imported =
        read.outcome == PaletteFileRead::Outcome::TooLarge ? std::nullopt : readExchangePalette(read.bytes);
    if (!imported) {
        showExclamation(m_services.messages, this,
                        QStringLiteral("The file\r\n") + path
                            + QStringLiteral("\r\nis not a palette that Huebix can import."));
        return;
    }
    m_palette.loadedColours = imported->colours;
    m_palette.loadedNames = imported->names;
    m_palette.paletteFilePath.clear();
    m_palette.paletteFileStamp = {};
    lockWindowRedraw();
    fillColourMarks(QString());
    unlockWindowRedraw();
    // The imported palette has never been saved in Huebix: a snapshot that no real colour
    // matches keeps it counted as changed until a save renews the snapshot.
    m_palette.savedColours[0] = Rgb{-1, -1, -1};
    if (imported->namesShortened)
        m_services.messages.show(this, namesShortenedMessage(path), Title, MessageIcon::Information,
                                 MessageButtons::Ok);
}

void FrmMain::dropColourOnMark(int index, const Rgb& colour)
{
    if (index != m_palette.selectedMark)
        m_marks->selectMark(index);
    setScrollBars(colour.red, colour.green, colour.blue);
}

} // namespace huebix
