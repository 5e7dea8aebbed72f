/*
 * Paints the layout grid in the current text window. Draw clears the window, writes the record
 * length and then each item, cell by cell, with the look that Appearance chooses. Prompts show
 * their own characters, and fields a coloured bar as wide as the item.
 */
#include "layoutdef/canvas.h"

#include <string_view>

#include "console/numbers.h"
#include "console/text.h"
#include "console/text_window.h"
#include "dialogue/masks.h"
#include "fields/layout_fields.h"

namespace lettrova::layoutdef {

namespace {

// The first cell speaks for the whole item: it tells a prompt from a field and holds the field's
// type and mask. Only prompts read the cell at `index`.
Cell Appearance(const GridItem& item, int index) {
    const GridCell& first = item.cells.front();
    if (first.IsPrompt())
        return {static_cast<char>(item.cells[index].code),
                {White, TextWindow.colours.Background()}};
    if (!TakesMask(first.Type())) {
        const bool entryNumber = first.Type() == FieldType::Lookup && index < LookupNumberWidth;
        return {' ', {White, entryNumber ? Magenta : LightGrey}};
    }
    const std::string_view mask = MaskText(first.attribute);
    // The last character of the mask is not drawn: with a mask of 7, indexes 0 to 5 show it and
    // the rest of the field is blank.
    if (index + 1 < Length(mask))
        return {mask[index], {Black, Magenta}};
    return {' ', {White, Magenta}};
}

void DrawItem(const GridItem& item) {
    for (int index = 0; index < item.Width(); ++index) {
        const Cell cell = Appearance(item, index);
        WriteVideoText(TextWindow.ToScreen({item.start.column + index, item.start.row}),
                       cell.attribute, {&cell.character, 1});
    }
}

}  // namespace

void Canvas::Draw() const {
    ClearTextWindow();
    WriteVideoText(TextWindow.ToScreen({25, 1}), TextWindow.colours, "Record Length : ");
    WriteVideoText(TextWindow.ToScreen({41, 1}), {White, Green}, LongToText(RecordLength()));
    for (const GridItem& item : grid.Items())
        DrawItem(item);
    MoveCursor(cursor);
    SetCursorShape(CursorShape::Underline);
}

}  // namespace lettrova::layoutdef
