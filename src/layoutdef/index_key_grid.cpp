/*
 * Holds the drawn keys as rows of single positions, each noting the field it comes from. The
 * constructor spreads stored parts over the positions, ProposePlace and Lay put new ones in, and
 * Runs gathers equal neighbours into parts again.
 */
#include "layoutdef/index_key_grid.h"

#include <algorithm>

namespace lettrova::layoutdef {

IndexKeyGrid::IndexKeyGrid(const IndexDef& indexes) {
    for (int row = 1; row <= MaxIndexes; ++row) {
        int position = 1;
        for (const IndexPartDef& part : indexes[row - 1]) {
            if (part.field <= 0)
                continue;
            // The position runs on from part to part, so parts of 5 and 10 take 1 to 5 and 6 to
            // 15. What would pass MaxKeyLength is dropped.
            for (int n = 0; n < part.length && position <= MaxKeyLength; ++n)
                At(row, position++) = {part.field, part.kind != KeyPartKind::Text};
        }
    }
}

KeySpan IndexKeyGrid::ProposePlace(int width) const {
    // If every row has been begun, the search starts at row 1 and looks for gaps.
    const auto unbegun = std::ranges::find_if(rows_, [](auto& row) { return row[0].IsFree(); });
    const int firstRow = unbegun == rows_.end() ? 1 : static_cast<int>(unbegun - rows_.begin()) + 1;

    for (int row = firstRow; row <= MaxIndexes; ++row) {
        int free = 0;
        for (int position = 1; position <= MaxKeyLength; ++position) {
            free = At(row, position).IsFree() ? free + 1 : 0;
            if (free == width)
                return {row, position - width + 1, width};
        }
    }
    // Nothing is wide enough, so the proposal may lie over positions already taken.
    return {MaxIndexes, 1, width};
}

void IndexKeyGrid::Lay(KeySpan span, KeySource source) {
    // Noted before the loop writes over it. Laying 5 positions over the start of a 9-position part
    // frees positions 6 to 9 as well.
    const FieldNumber overwritten = At(span.row, span.Last()).field;
    for (int position = span.position; position <= MaxKeyLength; ++position) {
        KeySource& held = At(span.row, position);
        if (position <= span.Last())
            held = source;
        else if (held.field == overwritten)
            held = {};
    }
}

std::vector<KeyRun> IndexKeyGrid::Runs(int row) const {
    std::vector<KeyRun> runs;
    for (int position = 1; position <= MaxKeyLength; ++position) {
        const KeySource& source = At(row, position);
        if (source.IsFree())
            continue;
        if (position > 1 && At(row, position - 1) == source)
            ++runs.back().span.width;
        else
            runs.push_back({{row, position, 1}, source});
    }
    return runs;
}

}  // namespace lettrova::layoutdef
