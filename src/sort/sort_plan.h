// How a sort will share out its memory, and what it needs beyond that.
#pragma once

#include <cstdint>
#include <optional>

namespace lettrova {

// Runs are merged this many at a time.
inline constexpr int MergeOrder = 5;

// No more runs than this are held in expanded memory.
inline constexpr int MaxEmsRuns = 250;

struct SortSettings {
    bool useEms = true;                  // runs may be held in expanded memory
    std::int64_t memoryLimit = 655'210;  // of heap; less is used when less is free

    bool EmsAvailable() const;
};

struct SortPlan {
    // For more runs than the plan can weigh. No disk is too small for it.
    static constexpr std::int64_t UnknownDiskNeed = -1;

    bool inMemory = false;
    std::int64_t runRecords = 0;  // one memory load
    std::int64_t outputBufferBytes = 0;
    std::int64_t mergeBufferBytes = 0;  // of all inputs together
    int emsPages = 0;
    std::int64_t diskNeeded = 0;
};

// Nothing when there is too little memory.
std::optional<SortPlan> PlanSort(std::int64_t recordCount, int recordSize,
                                 const SortSettings& settings);

int EmsPagesFor(std::int64_t bytes);

}  // namespace lettrova
