// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace huebix {

class MarksRow;
class MessageBoxService;
class PaletteDocument;
class PaletteHistory;

// The reports on the palette's colours: Colour Properties (F4), which may name the selected
// mark after its JavaScript colour, and Find JavaScript Names (F5), which names every mark.
// Each renaming is one step of the history.
class ColourReports {
public:
    ColourReports(const PaletteDocument& document, MarksRow& marks, PaletteHistory& history,
                  MessageBoxService& messages)
        : m_document(document)
        , m_marks(marks)
        , m_history(history)
        , m_messages(messages)
    {
    }

    // Tells whether the selected colour is websafe, failsafe and a JavaScript colour, in a box
    // owned by owner, and offers the JavaScript name when the mark has another.
    void showColourProperties(QWidget* owner);
    // Writes each mark's JavaScript name, or "Not JavaScript colour".
    void findJavaScriptNames();

private:
    const PaletteDocument& m_document;
    MarksRow& m_marks;
    PaletteHistory& m_history;
    MessageBoxService& m_messages;
};

} // namespace huebix
