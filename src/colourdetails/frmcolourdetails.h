// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"
#include "palette/palettestate.h"

#include <QString>
#include <QWidget>
#include <array>

class QLineEdit;
class QTableWidget;

namespace huebix {

class ClipboardService;

// What the window shows: the selected colour and the six marks as the main window has them.
struct ColourDetailsInput {
    int selectedMark = 0;
    MarkColourTable colours{};
    MarkNameTable names{};
};

// The Colour Details window: the selected colour in the CSS and HSV notations, its
// nearest JavaScript name, its WCAG contrast on white, black and the other marks.
// Every row has a Copy button that puts exactly the row's text on the clipboard.
class FrmColourDetails : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowCount = 9;

    // owner keeps the window above it and closes it with itself.
    FrmColourDetails(ClipboardService& clipboard, QWidget* owner);

    // Rewrites every row and the marks table for these marks.
    void showColours(const ColourDetailsInput& input);

    // The captions of the rows, top to bottom.
    static const std::array<QString, RowCount>& captions();

private:
    void copyRow(int row);

    ClipboardService& m_clipboard;
    std::array<QLineEdit*, RowCount> m_fields{};
    QTableWidget* m_marks = nullptr;
};

// A mark's name as the marks table writes it: the name box text, or "Mark n" (n from 1)
// for a placeholder or blank name.
QString markCaption(const QString& name, int index);

} // namespace huebix
