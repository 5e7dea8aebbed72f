// Where a sort of the current list keeps its runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sort/sort_plan.h"

namespace lettrova {

struct WorkPlace {
    std::string directory;  // empty for the current one
    SortSettings settings;
};

// Goes by the site's sort drive and expanded-memory handles, and makes the directory \QXSORT.
// Nothing when no drive has room.
std::optional<WorkPlace> ChooseWorkPlace(std::int64_t recordCount, int recordSize);

}  // namespace lettrova
