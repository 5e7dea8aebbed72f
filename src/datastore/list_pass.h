// Runs over the list's records: in file order, or in the order of an index.
#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "datastore/key_index.h"
#include "datastore/record.h"
#include "dialogue/progress.h"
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

// Where a pass stands. Going forward in file order `done` is the current record's number, and the
// records before the first of the range count as bypassed; otherwise it is the count of records
// visited. So done - bypassed is always the count of records worked on.
struct PassCounts {
    RecordNumber done = 0;
    RecordNumber bypassed = 0;
    RecordNumber total = 0;
};

enum class PassWindow {
    Open,         // the pass opens the progress display with its title, and closes it
    AlreadyOpen,  // the caller's progress display, which outlasts the pass
    None,         // no window: the caller shows what it wants, on the prompt row say
};

enum class PassKeys {
    Cancel,  // F5, F9 and F10 after each record; a confirmed F10 ends the pass after that record
    RunOn,   // the same keys, but a cancel is only noted in CancelRequested and the pass goes on
    None,    // no key is looked at: the pass cannot be stopped
};

enum class PassWrites {
    Few,   // a write is a system call
    Most,  // the data file is mapped while the pass lasts, so that a rewrite is a copy in memory
};

struct PassOptions {
    std::string_view title;  // of the progress display and of the question that F10 asks
    PassWindow window = PassWindow::Open;
    // Called before the first record and after each one, in place of the progress display's own
    // counts. A pass that looks at no keys draws its counts this way.
    std::function<void(const PassCounts&)> showCounts = {};
    PassKeys keys = PassKeys::Cancel;
    PassWrites writes = PassWrites::Few;
};

// What both orders share: the display, the operator's keys and the counts. A pass starts
// uncancelled.
class PassFrame : Pinned {
public:
    // Counts the current record as not worked on.
    void Bypass() { ++counts_.bypassed; }

    // Ends the pass after the current record, without a cancel; its counts are not shown again
    // and no key is looked at.
    void Stop() { stopped_ = true; }

    RecordNumber Bypassed() const { return counts_.bypassed; }
    const PassCounts& Counts() const { return counts_; }

    class Iterator {
    public:
        explicit Iterator(PassFrame& pass) : pass_(&pass) {}
        RecordNumber operator*() const { return pass_->current_; }
        void operator++() { pass_->Advance(); }
        bool operator==(std::default_sentinel_t) const { return pass_->finished_; }

    private:
        PassFrame* pass_;
    };

    static std::default_sentinel_t end() { return {}; }

protected:
    PassFrame(const PassOptions& options, const PassCounts& start);
    ~PassFrame();

    // Shows the counts, then reads the next record unless the pass ends.
    virtual void Advance() = 0;

    // True when the pass is to end here.
    bool Ending() const;
    void ShowAfter(RecordNumber done);

    PassCounts counts_;
    RecordNumber current_ = 0;
    bool finished_ = false;

private:
    PassOptions options_;
    std::optional<ScopedProgress> window_;
    bool stopped_ = false;
};

// The records of a stretch of the file, one after the other:
//
//     ListPass pass("Hiding Records");
//     for (RecordNumber n : pass) {
//         if (!RecordPassesSelection() || !SetRecordHidden(true, n))
//             pass.Bypass();
//     }
//     PromptForAnyKey();
//
// Each slot, free and hidden ones too, is in turn RecordBuffer and CurrentRecNo. Going forward
// the records are read ahead in blocks; going back, one at a time.
struct FileRange {
    RecordNumber first = 1;
    RecordNumber last = 0;  // 0 for the last record of the list
    bool backward = false;  // from `first` down to record 1
};

class ListPass : public PassFrame {
public:
    explicit ListPass(std::string_view title) : ListPass(PassOptions{.title = title}) {}
    explicit ListPass(const PassOptions& options, FileRange range = {});

    Iterator begin();

private:
    void Advance() override;
    void Read(RecordNumber number);

    RecordCache cache_;
    FileRange range_;
};

// The records in the order of an index, from its first key. The order is taken before the first
// record is read, so the work may move that index's keys, and no record comes twice. Each record
// is in turn RecordBuffer and CurrentRecNo.
class IndexPass : public PassFrame {
public:
    // `total` is what the progress display shows as the number to process.
    IndexPass(KeyIndex& index, const PassOptions& options, RecordNumber total);

    Iterator begin();

private:
    void Advance() override;
    void ReadNext();

    std::vector<RecordNumber> records_;
};

}  // namespace lettrova
