// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palette/palettestate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

namespace huebix {

// The palette formats of other programs that Export writes and Import reads.
enum class ExchangeFormat { Gimp, Adobe, Css };

struct ImportedPalette;

// One format of another program: everything Export and Import know of it.
struct ExchangeFormatRecord {
    ExchangeFormat format;
    const char* filter;    // the file dialogs' filter text
    const char* extension; // with its dot; an export's file name ends in it
    // The bytes of an export; paletteName is the name the file gives the palette.
    QByteArray (*write)(const MarkNameTable& shownNames, const MarkColourTable& colours,
                        const QString& paletteName);
    // True when bytes look like a file of this format; nullptr: Import does not read it.
    bool (*recognises)(const QByteArray& bytes);
    std::optional<ImportedPalette> (*read)(const QByteArray& bytes);
};

// The record of a format (the table is at the end of this file).
const ExchangeFormatRecord& exchangeFormatOf(ExchangeFormat format);

// The export dialog's filters, in table order.
QStringList exportFilters();
// The import dialog's filters: all palettes first, then each readable format.
QStringList importFilters();

// Where an export goes and in which format: the chosen name's own extension (.gpl, .ase,
// .css, in any case) decides; a name without one gets the selected filter's extension.
struct ExportTarget {
    QString path;
    ExchangeFormat format = ExchangeFormat::Gimp;
};
ExportTarget exportTargetFor(const QString& chosenPath, int selectedFilter);
// True when path ends in the extension of a format Import reads (.gpl, .ase, in any case).
bool isImportablePath(const QString& path);

// The palette's name in an export: the target's file name without the format's extension.
QString exportedPaletteName(const ExportTarget& target);

// The name a mark is exported under: its name box text, or its HTML Hex code
// ("#FF0000") when the box holds a placeholder or nothing.
QString exportedMarkName(const QString& shownName, const Rgb& colour);

// A GIMP palette (UTF-8, LF) named paletteName, one line per mark.
QByteArray gimpPaletteBytes(const MarkNameTable& shownNames, const MarkColourTable& colours,
                            const QString& paletteName);
// An Adobe Swatch Exchange 1.0 file: six RGB colour entries, no groups.
QByteArray adobeSwatchBytes(const MarkNameTable& shownNames, const MarkColourTable& colours);
// A style sheet with one custom property per mark under :root.
QByteArray cssPaletteBytes(const MarkNameTable& shownNames, const MarkColourTable& colours);

// The bytes of an export in the given format; paletteName is the GIMP palette's name.
QByteArray exchangeBytes(ExchangeFormat format, const MarkNameTable& shownNames,
                         const MarkColourTable& colours, const QString& paletteName);

// The six marks an import fills: the file's first colours with their names, the default
// palette's colours and the placeholder name after them.
struct ImportedPalette {
    MarkColourTable colours{};
    MarkNameTable names{};
    int fileColours = 0;         // how many marks came from the file (1..6)
    bool namesShortened = false; // a name was cut to MaxMarkNameLength, as Open cuts it
};

// Reads a GIMP palette or an Adobe Swatch Exchange file, recognised by its content;
// nothing for any other bytes or a file without a usable colour.
std::optional<ImportedPalette> readExchangePalette(const QByteArray& bytes);
std::optional<ImportedPalette> readGimpPalette(const QByteArray& bytes);
std::optional<ImportedPalette> readAdobeSwatches(const QByteArray& bytes);

// A file read whole, as an import reads it.
struct BoundedRead {
    QByteArray bytes;       // empty when either flag is set
    bool tooLarge = false;  // more than MaxPaletteFileBytes bytes
    bool readError = false; // the device failed while reading
};

// Reads a device to its end, but never more than one byte past MaxPaletteFileBytes, so a
// huge file is never loaded whole.
BoundedRead readBoundedFile(QIODevice& device);

// True when bytes begin as a GIMP palette, or as an Adobe Swatch Exchange file.
bool looksLikeGimpPalette(const QByteArray& bytes);
bool looksLikeAdobeSwatches(const QByteArray& bytes);

// Every exchange format, in the export dialog's order; Import tries the readable ones in
// this order. A new format is one more record here and a case in exchangeFormatOf.
inline constexpr ExchangeFormatRecord ExchangeFormats[] = {
    {ExchangeFormat::Gimp, "GIMP palette (*.gpl)", ".gpl", gimpPaletteBytes, looksLikeGimpPalette, readGimpPalette},
    {ExchangeFormat::Adobe, "Adobe Swatch Exchange (*.ase)", ".ase",
     [](const MarkNameTable& names, const MarkColourTable& colours, const QString&) {
         return adobeSwatchBytes(names, colours);
     },
     looksLikeAdobeSwatches, readAdobeSwatches},
    {ExchangeFormat::Css, "CSS custom properties (*.css)", ".css",
     [](const MarkNameTable& names, const MarkColourTable& colours, const QString&) {
         return cssPaletteBytes(names, colours);
     },
     nullptr, nullptr},
};

} // namespace huebix
