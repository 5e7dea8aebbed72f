// The totals of a session, and the list's history <list>.INF that they go into.
#pragma once

#include <cstdint>
#include <string>

namespace lettrova {

struct SessionCounts {
    std::int32_t hidden = 0;
    std::int32_t added = 0;
    std::int32_t changed = 0;
    std::int32_t deleted = 0;
    int startTime = 0;  // minutes since midnight
    int endTime = 0;    // 0 while the session goes on
};
inline SessionCounts SessionTotals;

// Starts the session's clock, and arranges for the history to be written when the program ends.
void InitListStatusFile();

// "1 hour 5 minutes", between two times of day in minutes.
std::string ElapsedTimeText(int startTime, int endTime);

}  // namespace lettrova
