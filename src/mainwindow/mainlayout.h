// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QWidget;

// The main window's fixed layout, in pixels of its central area at the usual font; a
// larger font scales all of it, as far as the screen has room (FrmMain::fitLayoutToFont).
namespace huebix::mainlayout {

constexpr int Margin = 8;
constexpr int ColumnWidth = 128; // six mark columns over the 768-pixel bar
constexpr int NameTop = 8;
constexpr int OptionTop = 36;
constexpr int ContainerTop = 60;
constexpr int ContainerHeight = 72;
// How low the samples may become where the screen is too low for the window.
constexpr int MinimumSampleHeight = 16;
constexpr int PropertyTop = 136;
constexpr int BarTop = 158;
constexpr int LowerTop = 188;
constexpr int CentralWidth = Margin * 2 + 256 * 3;
constexpr int CentralHeight = 452;
// The lower part's three columns: formats and clipboard, palettes and modes, editing.
constexpr int MiddleLeft = Margin + 266;
constexpr int RightLeft = MiddleLeft + 216;
constexpr int RightWidth = CentralWidth - Margin - RightLeft;

// Sets a control array element's name and its index property, as tests and fitting find it.
void setArrayName(QWidget* widget, const char* name, int index);

} // namespace huebix::mainlayout
