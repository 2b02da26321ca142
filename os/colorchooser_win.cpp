#include "colorchooser.h"

#include <array>
#include <windows.h>

// After windows.h, whose types it uses.
#include <commdlg.h>

namespace lumora::colorchooser {

Answer choose(quintptr owner, qint32 initial, bool useInitial)
{
    // White until the user mixes some.
    static std::array<COLORREF, 16> custom = [] {
        std::array<COLORREF, 16> white {};
        white.fill(RGB(255, 255, 255));
        return white;
    }();
    CHOOSECOLORW chooser {};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = reinterpret_cast<HWND>(owner);
    // COLORREF is the settings' own 0x00BBGGRR.
    chooser.rgbResult = useInitial ? static_cast<COLORREF>(initial) & 0xFFFFFF : 0;
    chooser.lpCustColors = custom.data();
    chooser.Flags = useInitial ? CC_RGBINIT : 0;
    Answer answer;
    answer.shown = true;
    if (::ChooseColorW(&chooser))
        answer.color = static_cast<qint32>(chooser.rgbResult & 0xFFFFFF);
    return answer;
}

} // namespace lumora::colorchooser
