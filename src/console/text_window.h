// Writing at the cursor, as on a teletype, inside one rectangle of the screen.
#pragma once

#include <string_view>

#include "console/video.h"

namespace lettrova {

struct TextWindowState {
    Area area{1, 1, ScreenColumns, ScreenRows};
    Attribute colours{LightGrey, Black};

    // Where a position counted from the window's corner lies on the screen.
    Point ToScreen(Point inside) const {
        return {area.column + inside.column - 1, area.row + inside.row - 1};
    }
};
inline TextWindowState TextWindow;

// The cursor goes to the corner.
void SetTextWindow(Area area);

// Positions count from the window's corner. A move to outside the window is ignored.
void MoveCursor(Point inside);
Point CursorInWindow();

// Wraps at the right edge and scrolls at the bottom; bell, backspace, CR and LF act as such.
void WriteText(std::string_view text);
void WriteLine(std::string_view text = {});

// Fills with the current colours, and sends the cursor to the corner.
void ClearTextWindow();

}  // namespace lettrova
