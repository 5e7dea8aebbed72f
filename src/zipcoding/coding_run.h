// Codes the records of the open list in the order of its reference file, a batch at a time.
#pragma once

#include <cstddef>
#include <vector>

#include "datastore/record.h"
#include "dialogue/progress.h"
#include "sort/reference_file.h"
#include "zipcoding/cass_statistics.h"

namespace lettrova::zipcoding {

// How many records a batch holds.
int BatchSize(int recordLength, std::size_t freeHeap);

// The list's indexes and a ZIP+4 session are open. The progress display is while this exists.
class CodingRun : Pinned {
public:
    // `seed` is what the pre-pass has counted.
    explicit CodingRun(const RunCounts& seed);

    enum class End {
        Finished,
        Cancelled,
        Failed,  // the operator has been told why
    };

    // A batch is written whole or not at all. Counts and CodingCounters cover the written ones.
    End CodeAllRecords();
    const RunCounts& Counts() const { return counts_; }

private:
    struct Slot {
        RecordNumber number = 0;
        bool changed = false;
        Record record;
    };

    bool ReadBatch(const std::vector<RecordNumber>& numbers);
    bool CodeBatch();
    void CodeSlot(Slot& slot);
    void WriteBatch();
    void ShowLabels() const;
    void ShowMatches() const;

    OrderedSource source_;
    ScopedProgress progress_;
    RunCounts counts_;
    bool rebuildsMatchCodes_;
    std::vector<Slot> slots_;
};

}  // namespace lettrova::zipcoding
