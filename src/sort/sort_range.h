// The stretch of the list that a sort reads.
#pragma once

#include <string_view>

#include "datastore/record.h"

namespace lettrova {

struct SortRange {
    RecordNumber start = 1;
    RecordNumber end = 0;

    RecordNumber Count() const { return end - start + 1; }
    bool operator==(const SortRange&) const = default;
};

// A script's RANGE: "ALL", "10" or "10-50". An end that makes no sense is the end of the list, and
// such a start gives the whole of it.
SortRange ScriptedSortRange(std::string_view answer, RecordNumber count);

// Asks the operator, or the running script. F10 gives the whole list.
SortRange AskSortRange(RecordNumber count);

}  // namespace lettrova
