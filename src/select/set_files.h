// The saved selection sets in QXLS.SEL and QXLSFLD.SEL. A set belongs to a layout.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "select/selection_set.h"

namespace lettrova {

inline constexpr int MaxSelectionSets = 150;

struct SetDirectoryEntry {
    std::string name;
    int record;
};

// In the order of their names. A missing file is made.
std::vector<SetDirectoryEntry> LoadSetDirectory(int layout);

// Nothing, after telling the operator, for a damaged set.
std::optional<SelectionSet> LoadSelectionSet(int record);

// Over the set's own record; one that has none gets a new one. False, after telling the operator,
// for a set without criteria, a new one when the directory is full, or a full disk.
bool SaveSelectionSet(SelectionSet& set, int layout);

// False, after telling the operator, when a full disk keeps the set.
bool DeleteSelectionSet(int record);

}  // namespace lettrova
