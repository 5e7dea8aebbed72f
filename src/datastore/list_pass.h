// Runs over the whole list in file order.
#pragma once

#include <iterator>
#include <string_view>

#include "datastore/record.h"
#include "platform/scope.h"

namespace lettrova {

// Reads ListFile ahead in large blocks. It sees every change made through ListFile meanwhile.
class RecordCache : Pinned {
public:
    RecordCache() = default;
    ~RecordCache();

    // False, leaving `record` alone, for a number past the end.
    bool ReadCachedRecord(RecordNumber number, Record& record);
};

// The frame of every such run:
//
//     ListPass pass("Hiding Records");
//     for (RecordNumber n : pass) {
//         if (!RecordPassesSelection() || !SetRecordHidden(true, n))
//             pass.Bypass();
//     }
//     PromptForAnyKey();
//
// Each slot, free and hidden ones too, is in turn RecordBuffer and CurrentRecNo. The progress
// display is open while the pass exists, and a cancel ends the loop after the current record.
class ListPass : Pinned {
public:
    explicit ListPass(std::string_view title);
    ~ListPass();

    // Counts the current record as not worked on.
    void Bypass() { ++bypassed_; }

    RecordNumber Bypassed() const { return bypassed_; }

    class Iterator {
    public:
        explicit Iterator(ListPass& pass) : pass_(&pass) {}
        RecordNumber operator*() const { return pass_->current_; }
        void operator++() { pass_->Advance(); }
        bool operator==(std::default_sentinel_t) const { return pass_->finished_; }

    private:
        ListPass* pass_;
    };

    Iterator begin();
    static std::default_sentinel_t end() { return {}; }

private:
    void Advance();
    void ReadNext();

    RecordCache cache_;
    RecordNumber total_ = 0;
    RecordNumber current_ = 0;
    RecordNumber bypassed_ = 0;
    bool finished_ = false;
};

}  // namespace lettrova
