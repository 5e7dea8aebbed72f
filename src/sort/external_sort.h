// Sorts any number of fixed-size records. What does not fit in memory goes out as sorted runs, to
// expanded memory or to the work files STEMP1, STEMP2 and so on, and is merged.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sort/run_merge.h"
#include "sort/sort_plan.h"
#include "sort/sort_result.h"

namespace lettrova {

struct SortJob {
    std::int64_t recordCount = 0;  // the most that `input` will put
    int recordSize = 0;
    std::string workDirectory;  // empty for the current one
    SortSettings settings;

    // Calls PutSortRecord for each record.
    std::function<void()> input;
    RecordOrder less;
    // Calls GetSortedRecord until it is false. Not called when nothing was put or the sort failed.
    std::function<void()> output;
};

// Equal records keep no particular order. However a sort ends, even by a halt in one of the job's
// procedures, no work file and no page of expanded memory is left.
class ExternalSort : Pinned {
public:
    SortResult SortRecords(const SortJob& job);

    // False, with nothing stored, once the sort has failed or has all the records it was promised.
    bool PutSortRecord(ConstBytes record);
    bool GetSortedRecord(Bytes record);

    // For any of the job's procedures: the next put or get is false.
    void AbortSort() { Fail({SortResult::Aborted}); }

    // The DOS error behind WorkFileError; otherwise 0.
    int SortIoResult() const { return failure_.ioResult; }

    enum class Medium { Memory, Ems, Disk };
    Medium PlannedMedium() const;

private:
    // Does a step unless the sort has failed. False when it has, before or by this step.
    template <typename Step>
    bool Attempt(Step step);
    void Fail(SortFailure failure);
    bool HasFailed() const { return failure_.result != SortResult::Done; }

    void Prepare();
    void FinishInput();
    void Release();

    void SortSlots();
    void WriteSlotsAsRun();
    std::unique_ptr<SortRun> CreateRun(std::int64_t size);
    void OpenNextMerge();
    void MergeIntoRun();
    const char* NextRecord();

    const SortJob* job_ = nullptr;
    SortPlan plan_;
    SortFailure failure_{SortResult::Done};
    bool useEms_ = false;
    std::int64_t recordsPut_ = 0;

    std::vector<char> area_;
    std::vector<const char*> slots_;  // the records in area_; sorting moves only these
    std::size_t nextSlot_ = 0;        // to be delivered

    std::deque<std::unique_ptr<SortRun>> runs_;  // not yet merged, the oldest first
    int runsMade_ = 0;
    int emsRunsMade_ = 0;
    std::optional<RunMerge> merge_;
};

}  // namespace lettrova
