// Sorted runs: plain sequences of records, in a work file or in expanded memory. Every failure here
// is a SortFailure.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/scope.h"

namespace lettrova {

// Written once from start to end, then read. Whatever happens, it leaves nothing behind.
class SortRun : Pinned {
public:
    virtual ~SortRun() = default;

    std::int64_t Size() const { return size_; }

    void Append(ConstBytes bytes);
    virtual void FinishWriting() {}
    virtual void ReadAt(std::int64_t offset, Bytes into) = 0;

    // Gives the space back, as the destructor would, but reports a refusal.
    virtual void Discard() = 0;

private:
    virtual void WriteAt(std::int64_t offset, ConstBytes bytes) = 0;

    std::int64_t size_ = 0;
};

std::unique_ptr<SortRun> CreateFileRun(std::string name);
std::unique_ptr<SortRun> CreateEmsRun(int pages);

// Both go through a buffer of whole records: as many as fit in `bufferBytes`, and at least one.
class RunWriter {
public:
    RunWriter(SortRun& run, int recordSize, std::int64_t bufferBytes);

    void Write(const char* record);
    void Close();

private:
    void Flush();

    SortRun& run_;
    std::size_t recordSize_;
    std::vector<char> buffer_;
    std::size_t filled_ = 0;
};

class RunReader {
public:
    RunReader(SortRun& run, int recordSize, std::int64_t bufferBytes);

    // Steps onto the first record, or the next. False at the end.
    bool Advance();
    const char* Current() const { return &buffer_[position_]; }

private:
    SortRun* run_;
    std::size_t recordSize_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    std::int64_t offset_ = 0;  // of the next refill
};

}  // namespace lettrova
