// The colours of the statement screens, and writing into the window in front.
#pragma once

#include <string_view>

#include "dialogue/window.h"

namespace lettrova::postage {

inline constexpr Attribute FigureColours{LightCyan, Blue};
inline constexpr Attribute TotalColours{Yellow, Blue};
inline constexpr Attribute HeadingColours{White, Blue};
inline constexpr Attribute NoteColours{LightGrey, Blue};
inline constexpr Attribute FrameColours{Yellow, Magenta};

// What would pass the window's right edge is left out.
inline void WriteInWindow(Point inside, Attribute colours, std::string_view text) {
    const int room = TextWindow.area.width - inside.column + 1;
    WriteVideoText(TextWindow.ToScreen(inside), colours, text.substr(0, room));
}

inline void ClearWindow() {
    TextWindow.colours = CurrentWindow().textColours;
    ClearTextWindow();
}

// On the window's top row.
inline void ShowRateStatus(bool nonProfit) {
    if (nonProfit)
        WriteInWindow({TextWindow.area.width - 16, 1}, TotalColours, "Non Profit Rates");
}

}  // namespace lettrova::postage
