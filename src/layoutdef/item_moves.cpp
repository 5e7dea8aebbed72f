/*
 * Finds the item under the cursor, asks what to do with it, and moves, copies or erases it. Moving
 * and copying share PutAnew, which tries the change on a copy of the grid and replaces the
 * canvas's grid only once a free place has been chosen. F10 therefore leaves the drawing as it
 * was.
 */
#include "layoutdef/item_moves.h"

#include <algorithm>
#include <optional>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/record.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "platform/codepage.h"
#include "texts/common.h"
#include "texts/layoutdef.h"

namespace lettrova::layoutdef {

namespace {

enum class ItemAction { None = NoChoice, Move, Copy, Delete };

// A place that is free in `others` for the item; nothing for F10.
std::optional<Point> ChoosePlace(const Canvas& canvas, const PainterGrid& others,
                                 const GridItem& item) {
    Point at = item.start;
    while (true) {
        SwitchKeyBar(Menu::MoveItem);
        canvas.Draw();
        SetCursorShape(CursorShape::Hidden);
        WriteVideoText(TextWindow.ToScreen(at), Attribute{Black, Green}.Blinking(),
                       PadRight("", item.Width(), Glyph(U'■')));
        switch (WaitForKey()) {
            case Key::Up: at.row = std::max(at.row - 1, PainterGrid::FirstRow); break;
            case Key::Down: at.row = std::min(at.row + 1, others.Height()); break;
            case Key::Left: at.column = std::max(at.column - 1, 1); break;
            case Key::Right:
                // Keeps the last column free: in a grid of 78 columns an item of 10 gets no
                // further than column 68 and ends in 77.
                at.column = std::min(at.column + 1, others.Width() - item.Width());
                break;
            case Key::F1: ShowHelp(); break;
            case Key::F10: return std::nullopt;
            case Key::Enter:
                // An occupied place gives a message and the choice goes on from there.
                if (others.IsFree(at, item.Width()))
                    return at;
                ShowMessage(Message::PlaceOccupied);
                break;
            default: break;
        }
    }
}

void PutAnew(Canvas& canvas, GridItem item, bool keepOriginal) {
    // For a move the item is taken out of this copy first, so its new place may overlap the old
    // one. The canvas still draws the old grid meanwhile.
    PainterGrid result = canvas.grid;
    if (!keepOriginal)
        result.Erase(item);
    if (const std::optional<Point> place = ChoosePlace(canvas, result, item)) {
        item.start = *place;
        result.Put(item);
        canvas.grid = result;
    }
}

void Copy(Canvas& canvas, const GridItem& item) {
    if (canvas.grid.RecordLength() + item.Width() > MaxRecordLength) {
        ShowMessage(Message::RecordTooLong, LongToText(MaxRecordLength));
        return;
    }
    // Where only one is allowed, the copy is carried out as a move and the original goes.
    const bool onlyOneAllowed =
        canvas.dbf != nullptr || item.cells.front().Type() == FieldType::Counter;
    PutAnew(canvas, item, !onlyOneAllowed);
}

}  // namespace

void MoveCopyOrDeleteItem(Canvas& canvas) {
    // Held as a value, since the grid it was read from is changed below.
    const GridItem item = canvas.grid.ItemAt(canvas.cursor);
    switch (static_cast<ItemAction>(ChooseFromScreen(SystemScreen::ItemActions))) {
        case ItemAction::Move: PutAnew(canvas, item, false); break;
        case ItemAction::Copy: Copy(canvas, item); break;
        case ItemAction::Delete: canvas.grid.Erase(item); break;
        default: break;
    }
}

}  // namespace lettrova::layoutdef
