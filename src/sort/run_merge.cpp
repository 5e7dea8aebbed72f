/*
 * Merges sorted runs through a heap of readers, the least current record at the front. The
 * constructor reads the first record of each run and builds the heap. Next hands out the front
 * record and moves that reader on only at the following call, so that the pointer stays good until
 * then.
 */
#include "sort/run_merge.h"

#include <utility>

namespace lettrova {

RunMerge::RunMerge(std::vector<std::unique_ptr<SortRun>> runs, int recordSize,
                   std::int64_t bufferBytesEach, const RecordOrder& less)
    : runs_(std::move(runs)), less_(less) {
    for (const std::unique_ptr<SortRun>& run : runs_)
        readers_.emplace_back(*run, recordSize, bufferBytesEach);
    // Pointers are taken only now that readers_ has stopped growing; growth could move the
    // readers.
    for (RunReader& reader : readers_) {
        if (reader.Advance())
            heap_.push_back(&reader);
    }
    for (std::size_t parent = heap_.size() / 2; parent-- > 0;)
        SiftDown(parent);
}

std::int64_t RunMerge::Size() const {
    std::int64_t size = 0;
    for (const std::unique_ptr<SortRun>& run : runs_)
        size += run->Size();
    return size;
}

const char* RunMerge::Next() {
    if (std::exchange(started_, true) && !heap_.empty()) {
        // A reader with no records left gives its place to the last one in the heap, which shrinks
        // by one.
        if (!heap_.front()->Advance()) {
            heap_.front() = heap_.back();
            heap_.pop_back();
        }
        SiftDown(0);
    }
    if (!heap_.empty())
        return heap_.front()->Current();

    for (; !runs_.empty(); runs_.pop_back())
        runs_.back()->Discard();
    return nullptr;
}

void RunMerge::SiftDown(std::size_t parent) {
    const auto before = [this](std::size_t a, std::size_t b) {
        return less_(heap_[a]->Current(), heap_[b]->Current());
    };
    // The children of 1 are 3 and 4. The lesser child is the one to compare and swap, or it would
    // end up below a greater record.
    for (std::size_t child; (child = 2 * parent + 1) < heap_.size(); parent = child) {
        if (child + 1 < heap_.size() && before(child + 1, child))
            ++child;
        if (!before(child, parent))
            return;
        std::swap(heap_[parent], heap_[child]);
    }
}

}  // namespace lettrova
