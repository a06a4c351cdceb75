// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/colourvision.h"
#include "colour/rgb.h"
#include "palette/palettestate.h"

#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;

namespace huebix {

class ClipboardService;
class SimulatedMarks;

// What the window shows: the selected colour and the six marks as the main window has them.
struct ColourDetailsInput {
    int selectedMark = 0;
    MarkColourTable colours{};
    MarkNameTable names{};
};

// The Colour Details window: the selected colour in the CSS and HSV notations, its
// nearest CSS name, its WCAG contrast on white, black and the other marks, and the six
// marks as seen with each colour-vision deficiency. Every row has a Copy button that puts
// exactly the row's text on the clipboard. Escape closes it.
class FrmColourDetails : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowCount = 11;

    // owner keeps the window above it and closes it with itself.
    FrmColourDetails(ClipboardService& clipboard, QWidget* owner);

    // Rewrites the rows, the marks table and the colour-vision rows for these marks; only
    // the texts and colours that change are set, so an unchanged row is not repainted.
    void showColours(const ColourDetailsInput& input);

    QSize sizeHint() const override;

    // The captions of the rows, top to bottom.
    static const std::array<QString, RowCount>& captions();
    // The captions of the colour-vision rows, in the order of ColourVision.
    static const std::array<QString, ColourVisionCount>& visionCaptions();

signals:
    // Emitted after a Copy put a row's text on the clipboard.
    void copied(const QString& text);

private:
    void copyRow(int row);
    void showCopied(const QString& text);

    ClipboardService& m_clipboard;
    std::array<QLineEdit*, RowCount> m_fields{};
    QTableWidget* m_marks = nullptr;
    QLabel* m_copied = nullptr;
    QWidget* m_content = nullptr;
    QScrollArea* m_scroll = nullptr;
    std::array<SimulatedMarks*, ColourVisionCount> m_simulations{};
    std::array<QLabel*, ColourVisionCount> m_lookAlike{};
    Rgb m_shown{-1, -1, -1};
};

// A mark's name as the marks table writes it: the name box text, or "Mark n" (n from 1)
// for a placeholder or blank name.
QString markCaption(const QString& name, int index);

} // namespace huebix
