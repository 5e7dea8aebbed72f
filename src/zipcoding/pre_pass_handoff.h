// qxkav.inf: what the pre-pass tells the coding program. Any failure is a run-time error.
#pragma once

#include <cstdint>

#include "sort/user_sort.h"

namespace lettrova::zipcoding {

struct PrePassHandoff {
    PreviouslyCoded previouslyCoded;
    std::int32_t matched = 0;  // where the run's count of matches starts
};

void WritePrePassHandoff(const PrePassHandoff& handoff);
PrePassHandoff ReadPrePassHandoff();

}  // namespace lettrova::zipcoding
