#include "palette/palettestate.h"

namespace huebix {

void ResetColourMarks(PaletteState& state)
{
    state.LoadedNames.fill(TypeAColourName);
    state.LoadedColours = {Rgb{255, 0, 0}, Rgb{255, 255, 0}, Rgb{0, 255, 0},
                           Rgb{0, 255, 255}, Rgb{0, 0, 255}, Rgb{255, 0, 255}};
}

bool IsNameUnchanged(const QString& shown, const QString& saved)
{
    if (shown == saved)
        return true;
    if (saved == NotJavaScriptColour && shown == TypeAColourName)
        return true;
    return saved == TypeAColourName && shown == NotJavaScriptColour;
}

bool IsPaletteChanged(const PaletteState& state, const MarkNameTable& shownNames)
{
    for (int i = 0; i < MarkCount; ++i) {
        if (state.MarkColours[i] != state.SavedColours[i])
            return true;
        if (!IsNameUnchanged(shownNames[i], state.SavedNames[i]))
            return true;
    }
    return false;
}

} // namespace huebix
