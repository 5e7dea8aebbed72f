// A window of computed lines with cells that are edited one at a time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/records.h"
#include "postage/figures.h"

namespace lettrova::postage {

struct EntryCell {
    Point at;  // in the window
    int width;
    std::function<std::string()> text;
    std::function<void(std::string_view)> store;
    FieldClass fieldClass = FieldClass::Number;
    int overhang = 2;  // columns to its left that the shown figure takes, for its commas
};

EntryCell CountCell(Point at, Count& count, int overhang = 2);

// An amount that is kept as a count of its smallest unit.
EntryCell ScaledCell(Point at, int width, Count& units, int perWhole);

struct CellWindow {
    std::string title;
    std::string_view helpContext;
    int firstRow;  // on the screen
    int lastRow;
    std::vector<EntryCell> cells = {};  // counted from 0

    // Recomputes and paints the lines, while a cell is current.
    std::function<void(int cell)> paint = {};

    // Where PgDn (+1) and PgUp (-1) lead; the result need not be a cell.
    std::function<int(int cell, int direction)> page = {};
};

// Until F2 or F10.
void RunCellWindow(const CellWindow& window);

}  // namespace lettrova::postage
