// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"

#include <QString>
#include <QStringList>
#include <iterator>

namespace huebix {

// The twelve code formats. The number is the format's stored index: its position in both
// format lists and the value of the FormatIndex setting.
enum CodeFormat : int {
    HtmlHex = 0,
    LowerCaseHtmlHex = 1,
    VbHex = 2,
    Vb = 3,
    CppHex = 4,
    DelphiHex = 5,
    Access = 6,
    DotNetHtml = 7,
    DotNetOle = 8,
    DotNetWin32 = 9,
    Java = 10,
    Custom = 11,
};

// The code text of a colour in one format; the template is used by Custom only.
using CodeWriter = QString (*)(int red, int green, int blue, const QString& customTemplate);

namespace codewriters {
QString htmlHex(int red, int green, int blue, const QString&);
QString lowerCaseHtmlHex(int red, int green, int blue, const QString&);
QString vbHex(int red, int green, int blue, const QString&);
QString vb(int red, int green, int blue, const QString&);
QString cppHex(int red, int green, int blue, const QString&);
QString delphiHex(int red, int green, int blue, const QString&);
QString access(int red, int green, int blue, const QString&);
QString dotNetHtml(int red, int green, int blue, const QString&);
QString dotNetOle(int red, int green, int blue, const QString&);
QString dotNetWin32(int red, int green, int blue, const QString&);
QString java(int red, int green, int blue, const QString&);
QString custom(int red, int green, int blue, const QString& customTemplate);
} // namespace codewriters

// One code format: everything the lists, the settings, the palette file and the copier know
// of it.
struct CodeFormatRecord {
    CodeFormat format;
    const char* caption; // the list text, and the label of the format's line in a palette file
    int storedIndex;     // the list position and the FormatIndex value; never changes
    int paletteFileRow;  // the row in a mark's block of the palette file, or -1 for none
    CodeWriter write;
};

// Every code format, in list order. Settings and palette files written by earlier versions
// depend on what these records say, so a new format must not change them:
// - it is appended, with the next stored index (12, 13, ...): every existing format keeps its
//   stored index, and a stored Custom stays 11;
// - it gets no palette file row (-1): a mark's block keeps its eleven fixed rows 0..10 and the
//   Custom line after them, and the file its 100 lines, which older copies of the program read.
inline constexpr CodeFormatRecord CodeFormats[] = {
    {HtmlHex, "HTML Hex", 0, 0, codewriters::htmlHex},
    {LowerCaseHtmlHex, "Lower Case HTML Hex", 1, 1, codewriters::lowerCaseHtmlHex},
    {VbHex, "VB Hex", 2, 2, codewriters::vbHex},
    {Vb, "VB", 3, 3, codewriters::vb},
    {CppHex, "C++ Hex", 4, 4, codewriters::cppHex},
    {DelphiHex, "Delphi Hex", 5, 5, codewriters::delphiHex},
    {Access, "Access", 6, 6, codewriters::access},
    {DotNetHtml, ".NET HTML", 7, 7, codewriters::dotNetHtml},
    {DotNetOle, ".NET OLE", 8, 8, codewriters::dotNetOle},
    {DotNetWin32, ".NET Win32", 9, 9, codewriters::dotNetWin32},
    {Java, "Java", 10, 10, codewriters::java},
    {Custom, "Custom", 11, -1, codewriters::custom},
};

constexpr int CodeFormatCount = static_cast<int>(std::size(CodeFormats));
// The largest stored index of a format.
constexpr int LargestStoredCodeFormat = [] {
    int largest = 0;
    for (const CodeFormatRecord& record : CodeFormats)
        largest = record.storedIndex > largest ? record.storedIndex : largest;
    return largest;
}();
// The fixed rows of a mark's block in a palette file, before its Custom line.
constexpr int PaletteFileFormatRows = 11;

namespace detail {
constexpr bool codeFormatTableHolds()
{
    int fileRows = 0;
    for (int i = 0; i < CodeFormatCount; ++i) {
        // The list position is the stored index: each list shows the formats in table order.
        if (CodeFormats[i].storedIndex != i || CodeFormats[i].format != CodeFormats[i].storedIndex)
            return false;
        if (CodeFormats[i].paletteFileRow != -1) {
            if (CodeFormats[i].paletteFileRow != fileRows)
                return false;
            ++fileRows;
        }
    }
    return fileRows == PaletteFileFormatRows && CodeFormats[Custom].storedIndex == 11;
}
} // namespace detail
static_assert(detail::codeFormatTableHolds(),
              "code formats: stored indexes run 0, 1, 2, ... in table order, Custom is 11, and "
              "the palette file has exactly eleven fixed rows, 0..10");

// The record of a format. The switch has a case for every format and no default: a new
// format without a record here does not compile.
constexpr const CodeFormatRecord& codeFormatOf(CodeFormat format)
{
    switch (format) {
    case HtmlHex:
    case LowerCaseHtmlHex:
    case VbHex:
    case Vb:
    case CppHex:
    case DelphiHex:
    case Access:
    case DotNetHtml:
    case DotNetOle:
    case DotNetWin32:
    case Java:
    case Custom:
        return CodeFormats[static_cast<int>(format)];
    }
    return CodeFormats[0];
}

// The record of a stored index, or nullptr for a number no format has.
const CodeFormatRecord* codeFormatRecord(int storedIndex);

// "HTML Hex", "Lower Case HTML Hex", ... "Custom", in list order.
const QStringList& formatListTexts();

// The code text of a colour in the format of a stored index; the template is used by Custom
// only. Numbers no format has give the empty text. Pure: no side effects.
QString formatCodeText(int format, int red, int green, int blue, const QString& customTemplate);
QString formatCodeText(int format, const Rgb& colour, const QString& customTemplate);

// Fills a custom template: each of the ten tokens replaced in the fixed order
// %UR% %UG% %UB% %LR% %LG% %LB% %DR% %DG% %DB% %LD%, each step on the previous result.
QString fillCustomTemplate(const QString& customTemplate, int red, int green, int blue);

} // namespace huebix
