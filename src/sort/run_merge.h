// The merge of a few sorted runs. Every failure here is a SortFailure.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "sort/sort_run.h"

namespace lettrova {

// True exactly when record `a` sorts before record `b`.
using RecordOrder = std::function<bool(const char* a, const char* b)>;

class RunMerge : Pinned {
public:
    RunMerge(std::vector<std::unique_ptr<SortRun>> runs, int recordSize,
             std::int64_t bufferBytesEach, const RecordOrder& less);

    // In bytes.
    std::int64_t Size() const;

    // The next record, good until the next call. After the last, null, and the runs are gone.
    const char* Next();

private:
    void SiftDown(std::size_t parent);

    std::vector<std::unique_ptr<SortRun>> runs_;
    std::vector<RunReader> readers_;
    std::vector<RunReader*> heap_;  // the inputs that have records left, the least one first
    const RecordOrder& less_;
    bool started_ = false;
};

}  // namespace lettrova
