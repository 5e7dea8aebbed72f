/*
 * Writes text one character at a time at the shared Cursor: control characters move it, and the
 * rest go into video cells in TextWindow's colours. Cursor.position holds screen coordinates, so
 * the code converts whenever a caller counts from the window's corner.
 */
#include "console/text_window.h"

#include "console/text.h"

namespace lettrova {

namespace {

int LastColumn() {
    return TextWindow.area.column + TextWindow.area.width - 1;
}

void CarriageReturn() {
    Cursor.position.column = TextWindow.area.column;
}

// The column stays, so a new line needs CR as well. On the last row the text moves up instead of
// the cursor moving down.
void LineFeed() {
    if (CursorInWindow().row < TextWindow.area.height)
        ++Cursor.position.row;
    else
        ScrollVideoArea(TextWindow.area, 1, TextWindow.colours);
}

// Erases nothing, and stops at the left edge rather than returning to the row above.
void Backspace() {
    if (CursorInWindow().column > 1)
        --Cursor.position.column;
}

void Put(char character) {
    WriteVideoText(Cursor.position, TextWindow.colours, {&character, 1});
    // Wraps as soon as the last column is filled: 80 characters in an 80-column window, then CR
    // LF, leave an empty row.
    if (++Cursor.position.column > LastColumn()) {
        CarriageReturn();
        LineFeed();
    }
}

}  // namespace

void SetTextWindow(Area area) {
    TextWindow.area = area;
    Cursor.position = {area.column, area.row};
}

void MoveCursor(Point inside) {
    if (inside.column >= 1 && inside.column <= TextWindow.area.width && inside.row >= 1 &&
        inside.row <= TextWindow.area.height)
        Cursor.position = TextWindow.ToScreen(inside);
}

Point CursorInWindow() {
    return {Cursor.position.column - TextWindow.area.column + 1,
            Cursor.position.row - TextWindow.area.row + 1};
}

void WriteText(std::string_view text) {
    for (char character : text) {
        switch (character) {
            case '\a': SoundBell(); break;
            case '\b': Backspace(); break;
            case '\n': LineFeed(); break;
            case '\r': CarriageReturn(); break;
            default: Put(character);
        }
    }
}

void WriteLine(std::string_view text) {
    WriteText(text);
    WriteText("\r\n");
}

void ClearTextWindow() {
    // Scrolling by the full height keeps no rows, so the whole area is blanked.
    ScrollVideoArea(TextWindow.area, TextWindow.area.height, TextWindow.colours);
    Cursor.position = TextWindow.ToScreen({1, 1});
}

}  // namespace lettrova
