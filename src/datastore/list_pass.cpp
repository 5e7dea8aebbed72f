/*
 * Drives loops over the open list's records, loading each one into RecordBuffer. The frame's
 * constructor sets up display and mapping, begin() reads the first record, and every ++ runs
 * Advance, which shows the counts, asks whether the pass is to end, and only then reads on. The
 * two orders share that frame and differ in how they pick the next record number.
 */
#include "datastore/list_pass.h"

#include <algorithm>
#include <utility>

#include "datastore/open_list.h"

namespace lettrova {

// The block read ahead is held by ListFile, not by this object, so it has to be dropped here.
RecordCache::~RecordCache() {
    ListFile.DropReadAhead();
}

bool RecordCache::ReadCachedRecord(RecordNumber number, Record& record) {
    if (number < 1 || number > ListFile.LastRecord())
        return false;
    ListFile.ReadAhead(number, record.bytes);
    return true;
}

// --- The frame

PassFrame::PassFrame(const PassOptions& options, const PassCounts& start)
    : counts_(start), options_(options) {
    CancelRequested = false;
    if (options_.window == PassWindow::Open)
        window_.emplace(options_.title, counts_.total);
    if (options_.writes == PassWrites::Most)
        ListFile.MapForPass();
    if (options_.showCounts)
        options_.showCounts(counts_);
}

PassFrame::~PassFrame() {
    // Pairs with MapForPass in the constructor. A ListPass has by now made this call through its
    // cache_, but an IndexPass has no cache.
    if (options_.writes == PassWrites::Most)
        ListFile.DropReadAhead();
}

bool PassFrame::Ending() const {
    return stopped_ || (options_.keys == PassKeys::Cancel && CancelRequested);
}

void PassFrame::ShowAfter(RecordNumber done) {
    // Stored even after Stop, so that Counts() is right once the loop has ended.
    counts_.done = done;
    if (stopped_)
        return;
    if (options_.showCounts) {
        options_.showCounts(counts_);
    } else if (options_.window != PassWindow::None) {
        UpdateProgress(counts_.done, counts_.bypassed, counts_.total);  // looks at the keys too
        return;
    }
    if (options_.keys != PassKeys::None && !CancelRequested)
        CheckOperatorKeys(options_.title);
}

// --- File order

namespace {

// Forward from record 101 of 500 gives bypassed 100 and total 500; after the first record done is
// 101, so one was worked on. Backward from 300 gives total 300, and done runs from 1 to 300.
PassCounts StartOf(const FileRange& range) {
    const RecordNumber last = range.last == 0 ? ListFile.LastRecord() : range.last;
    if (range.backward)
        return {.total = range.first};
    return {.bypassed = std::max<RecordNumber>(range.first - 1, 0), .total = last};
}

}  // namespace

ListPass::ListPass(const PassOptions& options, FileRange range)
    : PassFrame(options, StartOf(range)), range_(range) {
    // Fixed at the start, so records that the loop itself adds at the end are not visited.
    if (range_.last == 0)
        range_.last = ListFile.LastRecord();
}

ListPass::Iterator ListPass::begin() {
    Read(range_.first);
    return Iterator(*this);
}

void ListPass::Advance() {
    ShowAfter(range_.backward ? range_.first - current_ + 1 : current_);
    const RecordNumber next = range_.backward ? current_ - 1 : current_ + 1;
    if (Ending())
        finished_ = true;
    else
        Read(next);
}

// Going back, a block read ahead would be of no use.
void ListPass::Read(RecordNumber number) {
    // An empty list ends here at once, since 1 is above a last record of 0.
    finished_ = number < 1 || number > std::min(range_.last, ListFile.LastRecord());
    if (finished_)
        return;
    if (range_.backward)
        ListFile.ReadStoreRecord(number, RecordBuffer.bytes);
    else
        finished_ = !cache_.ReadCachedRecord(number, RecordBuffer);
    if (!finished_)
        CurrentRecNo = current_ = number;
}

// --- Index order

IndexPass::IndexPass(KeyIndex& index, const PassOptions& options, RecordNumber total)
    : PassFrame(options, {.total = total}) {
    // Only the numbers are kept. A record that the loop hides or frees before its turn still comes
    // up, and is read as it then stands.
    index.ResetIndexPosition();
    while (const std::optional<IndexItem> item = index.NextIndexKey())
        records_.push_back(item->record);
}

IndexPass::Iterator IndexPass::begin() {
    ReadNext();
    return Iterator(*this);
}

void IndexPass::Advance() {
    ShowAfter(counts_.done);
    if (Ending())
        finished_ = true;
    else
        ReadNext();
}

void IndexPass::ReadNext() {
    finished_ = std::cmp_equal(counts_.done, records_.size());
    if (finished_)
        return;
    // done moves on as the record is loaded, so Advance passes it to ShowAfter unchanged. With
    // three numbers, the third load makes done 3, and the next call finishes.
    current_ = records_[counts_.done++];
    ReadListRecord(current_);
}

}  // namespace lettrova
