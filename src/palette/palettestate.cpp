// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/palettestate.h"

namespace huebix {

void resetColourMarks(PaletteState& state)
{
    state.loadedNames.fill(TypeAColourName);
    state.loadedColours = {Rgb{255, 0, 0}, Rgb{255, 255, 0}, Rgb{0, 255, 0},
                           Rgb{0, 255, 255}, Rgb{0, 0, 255}, Rgb{255, 0, 255}};
}

bool isNameUnchanged(const QString& shown, const QString& saved)
{
    if (shown == saved)
        return true;
    if (saved == NotJavaScriptColour && shown == TypeAColourName)
        return true;
    return saved == TypeAColourName && shown == NotJavaScriptColour;
}

bool isPaletteChanged(const PaletteState& state, const MarkNameTable& shownNames)
{
    for (int i = 0; i < MarkCount; ++i) {
        if (state.markColours[i] != state.savedColours[i])
            return true;
        if (!isNameUnchanged(shownNames[i], state.savedNames[i]))
            return true;
    }
    return false;
}

} // namespace huebix
