// The index files of the current list, as files: checking, renumbering and erasing them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "datastore/directory_records.h"

namespace lettrova::rebuild {

// One flag for each index; [0] is index 1.
using IndexSet = std::array<bool, MaxIndexes>;

// For each index, the number of the file that holds its keys now; 0 when none does.
using IndexSources = std::array<int, MaxIndexes>;

// Reads a whole tree. Nothing, and no report, for a file that is missing or in any way damaged.
std::optional<std::int32_t> CountIndexKeys(std::string_view name, int keyLength);

// Gives each source its index's number, and erases every other index file. The result is the
// indexes that then have a file.
IndexSet RenumberIndexFiles(const IndexSources& sources);

}  // namespace lettrova::rebuild
