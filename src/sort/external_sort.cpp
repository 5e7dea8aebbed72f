/*
 * Sorts records in batches that fit a work area and merges the batches when they have gone out as
 * runs. SortRecords drives it: Prepare plans and allocates, the job's input puts records,
 * FinishInput sorts or merges, and the job's output gets them back. The steps run inside Attempt,
 * which turns sort failures and lack of memory into failure_; once that is set, later steps are
 * skipped. Runs wait in runs_ until OpenNextMerge moves them into merge_.
 */
#include "sort/external_sort.h"

#include <algorithm>
#include <new>

#include "console/file_names.h"
#include "console/text.h"
#include "platform/expanded_memory.h"
#include "platform/files.h"

namespace lettrova {

namespace {

std::int64_t FreeSpaceIn(std::string_view directory) {
    const std::optional<DiskSpace> space =
        GetDiskSpace(ExpandPath(directory.empty() ? "." : directory).front());
    // Without an answer about the drive this is -1, less than any need of zero or more, so Prepare
    // reports a lack of disk space.
    return space ? static_cast<std::int64_t>(space->free) : -1;
}

}  // namespace

template <typename Step>
bool ExternalSort::Attempt(Step step) {
    if (HasFailed())
        return false;
    try {
        step();
    } catch (const SortFailure& failure) {
        Fail(failure);
    } catch (const std::bad_alloc&) {
        Fail({SortResult::NoMemory});
    }
    return !HasFailed();
}

// The first failure stays: an abort after a work file error changes neither the result nor the DOS
// error.
void ExternalSort::Fail(SortFailure failure) {
    if (!HasFailed())
        failure_ = failure;
}

SortResult ExternalSort::SortRecords(const SortJob& job) {
    job_ = &job;
    failure_ = {SortResult::Done};
    // Release leaves failure_ alone, so SortIoResult still answers when the sort is over.
    const ScopeExit release([this] { Release(); });

    if (Attempt([this] { Prepare(); }))
        job.input();
    if (recordsPut_ > 0 && Attempt([this] { FinishInput(); }))
        job.output();
    return failure_.result;
}

bool ExternalSort::PutSortRecord(ConstBytes record) {
    return recordsPut_ < job_->recordCount && Attempt([&] {
               // A full area goes out only when another record arrives. With 1000 records to a
               // run, exactly 1000 never leave memory, while 2500 make two runs here and a third
               // in FinishInput.
               if (std::ssize(slots_) == plan_.runRecords)
                   WriteSlotsAsRun();
               char* const slot = &area_[slots_.size() * job_->recordSize];
               std::ranges::copy(record.first(job_->recordSize), slot);
               slots_.push_back(slot);
               ++recordsPut_;
           });
}

bool ExternalSort::GetSortedRecord(Bytes record) {
    const char* next = nullptr;
    if (!Attempt([&] { next = NextRecord(); }) || next == nullptr)
        return false;
    std::copy_n(next, job_->recordSize, record.begin());
    return true;
}

ExternalSort::Medium ExternalSort::PlannedMedium() const {
    if (plan_.inMemory)
        return Medium::Memory;
    return useEms_ ? Medium::Ems : Medium::Disk;
}

void ExternalSort::Prepare() {
    const std::optional<SortPlan> plan =
        PlanSort(job_->recordCount, job_->recordSize, job_->settings);
    if (!plan)
        throw SortFailure{SortResult::NoMemory};
    plan_ = *plan;
    if (!plan_.inMemory && FreeSpaceIn(job_->workDirectory) < plan_.diskNeeded)
        throw SortFailure{SortResult::NoDiskSpace};

    useEms_ = job_->settings.EmsAvailable();
    // The area keeps this size throughout the input, because slots_ holds pointers into it.
    area_.resize(plan_.runRecords * job_->recordSize);
    slots_.reserve(plan_.runRecords);
}

// Leaves the records either in order in memory, or in one last merge.
void ExternalSort::FinishInput() {
    if (runs_.empty())
        return SortSlots();
    WriteSlotsAsRun();
    // Assigning an empty vector gives the memory back before the merge buffers are made; clear
    // would keep it.
    area_ = std::vector<char>();
    slots_ = std::vector<const char*>();

    // Each pass merges the oldest runs into a new one at the back, until one merge takes all that
    // are left. If the merge order were 5, 7 runs would become 2 + 1 = 3, and the merge of those
    // would stay open for NextRecord.
    for (OpenNextMerge(); !runs_.empty() && !HasFailed(); OpenNextMerge())
        MergeIntoRun();
}

void ExternalSort::Release() {
    merge_.reset();
    runs_.clear();
    area_ = std::vector<char>();
    slots_ = std::vector<const char*>();
    recordsPut_ = nextSlot_ = runsMade_ = emsRunsMade_ = 0;
    job_ = nullptr;
}

void ExternalSort::SortSlots() {
    std::ranges::sort(slots_, std::cref(job_->less));
}

void ExternalSort::WriteSlotsAsRun() {
    SortSlots();
    runs_.push_back(CreateRun(plan_.runRecords * job_->recordSize));
    RunWriter writer(*runs_.back(), job_->recordSize, plan_.outputBufferBytes);
    for (const char* record : slots_)
        writer.Write(record);
    writer.Close();
    slots_.clear();
}

std::unique_ptr<SortRun> ExternalSort::CreateRun(std::int64_t size) {
    ++runsMade_;
    if (useEms_ && emsRunsMade_ < MaxEmsRuns && EmsPagesFor(size) <= EmsFreePages()) {
        ++emsRunsMade_;
        return CreateEmsRun(EmsPagesFor(size));
    }
    // The number counts the runs in expanded memory too: after two of those, the first work file
    // is STEMP3.
    return CreateFileRun(Concat(AppendBackslash(job_->workDirectory), "STEMP", runsMade_));
}

void ExternalSort::OpenNextMerge() {
    std::vector<std::unique_ptr<SortRun>> group;
    for (; !runs_.empty() && std::ssize(group) < MergeOrder; runs_.pop_front())
        group.push_back(std::move(runs_.front()));
    merge_.emplace(std::move(group), job_->recordSize, plan_.mergeBufferBytes / MergeOrder,
                   job_->less);
}

void ExternalSort::MergeIntoRun() {
    runs_.push_back(CreateRun(merge_->Size()));
    RunWriter writer(*runs_.back(), job_->recordSize, plan_.outputBufferBytes);
    // A comparison may call AbortSort, which throws nothing, so the failure is looked at before
    // each record.
    for (const char* record; !HasFailed() && (record = merge_->Next()) != nullptr;)
        writer.Write(record);
    writer.Close();
}

const char* ExternalSort::NextRecord() {
    if (merge_)
        return merge_->Next();
    return nextSlot_ < slots_.size() ? slots_[nextSlot_++] : nullptr;
}

}  // namespace lettrova
