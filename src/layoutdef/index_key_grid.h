// The drawing from which a list's indexes are derived: a row of key positions for each index.
#pragma once

#include <array>
#include <vector>

#include "datastore/directory_records.h"
#include "datastore/key_index.h"
#include "dialogue/screen.h"

namespace lettrova::layoutdef {

// What one key position is taken from.
struct KeySource {
    FieldNumber field = 0;  // 0 while the position is free
    bool soundsLike = false;

    bool IsFree() const { return field == 0; }
    bool operator==(const KeySource&) const = default;
};

// Rows and positions count from 1.
struct KeySpan {
    int row = 1;
    int position = 1;
    int width = 1;

    int Last() const { return position + width - 1; }
    bool operator==(const KeySpan&) const = default;
};

struct KeyRun {
    KeySpan span;
    KeySource source;
};

class IndexKeyGrid {
public:
    IndexKeyGrid() = default;
    explicit IndexKeyGrid(const IndexDef& indexes);

    // The first free place for a part, preferring an index that has not been begun.
    KeySpan ProposePlace(int width) const;

    // Also frees the rest of a part that the span's end cuts into.
    void Lay(KeySpan span, KeySource source);

    void ClearRow(int row) { rows_[row - 1] = {}; }

    // The stretches of a row that are not free, from left to right.
    std::vector<KeyRun> Runs(int row) const;

private:
    KeySource& At(int row, int position) { return rows_[row - 1][position - 1]; }
    const KeySource& At(int row, int position) const { return rows_[row - 1][position - 1]; }

    std::array<std::array<KeySource, MaxKeyLength>, MaxIndexes> rows_{};
};

}  // namespace lettrova::layoutdef
