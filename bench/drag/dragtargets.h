// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

struct DragPoint {
    int x = 0;
    int y = 0;
};

// The places a drag presses, in a window's own coordinates.
struct DragTargets {
    DragPoint thumb;          // the red (first) scroll bar's thumb as the window opens
    DragPoint thumbAtMinimum; // the same thumb at the bar's smallest value
    DragPoint sample;         // the selected sample, where a screen pick starts
    DragPoint pickMode;       // the Colour Pick Mode check box (none in the floor: 0, 0)
};

// The targets of the main window ("huebix") and the floor window ("floor"), found by
// building both on the offscreen platform. Call before anything else uses Qt.
std::map<std::string, DragTargets> findDragTargets(int argc, char* argv[]);
