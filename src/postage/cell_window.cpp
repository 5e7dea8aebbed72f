/*
 * Runs a window in which one cell at a time is edited among computed lines. Each round repaints
 * everything from the stored values, edits the current cell, stores its text and picks the next
 * cell, so the computed figures follow every entry. The cells reach their values through
 * references, which must outlive the window.
 */
#include "postage/cell_window.h"

#include <algorithm>
#include <cstdint>

#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "postage/painting.h"
#include "postage/questions.h"
#include "texts/common.h"

namespace lettrova::postage {

namespace {

// The result may lie outside the cells, as End gives one past the last; the caller clamps it.
int CellAfter(Key key, const CellWindow& window, int cell) {
    switch (key) {
        case Key::Enter:
        case Key::Down: return cell + 1;
        case Key::Up: return cell - 1;
        case Key::PgDn: return window.page(cell, +1);
        case Key::PgUp: return window.page(cell, -1);
        case Key::Home: return 0;
        case Key::End: return static_cast<int>(window.cells.size());
        default: return cell;
    }
}

Key Edit(const EntryCell& cell) {
    // The painted figure can be wider than the entry field, so its overhang is blanked too:
    // 1,234,567 takes 9 columns, which is width 7 plus overhang 2.
    WriteInWindow({cell.at.column - cell.overhang, cell.at.row}, FigureColours,
                  BlankString(cell.width + cell.overhang));
    std::string text = cell.text();
    const Key key = EditCell(cell.at, cell.width, text, cell.fieldClass);
    cell.store(text);
    return key;
}

}  // namespace

EntryCell CountCell(Point at, Count& count, int overhang) {
    constexpr int Digits = 7;
    return {.at = at,
            .width = Digits,
            .text = [&count] { return CountText(count); },
            .store = [&count](std::string_view text) { count = ParseNumber(text); },
            .overhang = overhang};
}

EntryCell ScaledCell(Point at, int width, Count& units, int perWhole) {
    return {
        at, width, [&units, perWhole] { return Decimal::FromUnits(units, perWhole).EntryText(); },
        [&units, perWhole](std::string_view text) {
            // An entry beyond the 32-bit range is stored as the nearest limit.
            units = std::clamp<Count>(Decimal::Parse(text).ToUnits(perWhole), INT32_MIN, INT32_MAX);
        }};
}

void RunCellWindow(const CellWindow& window) {
    const ScopedWindow open({.title = window.title,
                             .x1 = 2,
                             .x2 = 78,
                             .y1 = window.firstRow,
                             .y2 = window.lastRow,
                             .frame = FrameColours,
                             .text = FigureColours,
                             .name = window.helpContext});
    // There must be at least one cell: cell 0 is edited at once, and clamp needs an upper bound
    // that is not below 0.
    const int last = static_cast<int>(window.cells.size()) - 1;
    for (int cell = 0;;) {
        SwitchKeyBar(Menu::Form, {{ChoiceCode::F10, "Done "}});  // it keeps what was typed
        SetHelpContext(CurrentWindow().name);
        ClearWindow();
        window.paint(cell);
        const Key key = Edit(window.cells[cell]);
        if (key == Key::F2 || key == Key::F10)
            return;
        // Up on the first cell and Enter on the last stay where they are; neither closes the
        // window.
        cell = std::clamp(CellAfter(key, window, cell), 0, last);
    }
}

}  // namespace lettrova::postage
