// Sorts the selected records of the open list into its reference file. No record is moved.
#pragma once

#include <cstdint>
#include <string_view>

#include "sort/sort_key.h"

namespace lettrova {

// The records that a sort for ZIP+4 coding has left out because they are coded already.
struct PreviouslyCoded {
    std::int32_t records = 0;
    std::int32_t withRoute = 0;

    bool operator==(const PreviouslyCoded&) const = default;
};

// A whole ZIP+4 code with a prefix in use, whose add-on is not 0000.
bool IsCodedZip(std::string_view zip);

struct UserSortOutcome {
    enum class End {
        Sorted,     // the reference file is written
        AllCoded,   // every selected record is coded already
        SortAgain,  // nothing was selected, and the operator wants to choose again
        NothingSelected,
        Cancelled,
        Failed,  // the operator has been told why
    };

    End end;
    PreviouslyCoded previouslyCoded;
};

// Asks for the range first. Unless it ends as Sorted, there is no reference file afterwards and no
// selection is active. The optimum order needs an open ZIP+4 session.
UserSortOutcome RunUserSort(const SortDefinition& definition);

}  // namespace lettrova
