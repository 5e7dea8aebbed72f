// From an operator's drawing, or from a script's values, to the index definition of a list.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "datastore/directory_records.h"
#include "dialogue/screen.h"
#include "layoutdef/index_key_grid.h"

namespace lettrova::layoutdef {

// The SET variables of a script: the three parts of each index in turn.
inline constexpr std::string_view IndexKeywords =
    "FIRST1 FIRST2 FIRST3 SECOND1 SECOND2 SECOND3 THIRD1 THIRD2 THIRD3";
using IndexKeywordValues = std::array<std::string, MaxIndexes * MaxIndexParts>;

// Replaces the list's indexes and the marks that go with them.
void DeriveIndexes(const IndexKeyGrid& grid, const Screen& layout, ListEntry& list);

// Changes the parts that have a value such as "5-10" or "CITY-12": a field's number or prompt, and
// a length. A definition that cannot be built leaves the list alone and gives the reason.
[[nodiscard]] std::optional<std::string> ApplyIndexKeywords(const IndexKeywordValues& values,
                                                            const Screen& layout, ListEntry& list);

// Keeps the chosen indexes alone, numbered from 1 in their old order.
void KeepIndexes(std::array<bool, MaxIndexes> kept, const Screen& layout, ListEntry& list);

// Two indexes, each of its own list entry and counted from 1, hold the same keys.
bool SameKeys(const ListEntry& one, int oneIndex, const ListEntry& other, int otherIndex);

}  // namespace lettrova::layoutdef
