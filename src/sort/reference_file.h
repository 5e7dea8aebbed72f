// The current list's reference file <list>.SRT: the numbers of the selected records, in sorted
// order. An I/O error on it is a run-time error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datastore/record.h"
#include "platform/files.h"

namespace lettrova {

std::string ReferenceFileName();

// A missing file is no error.
void DeleteReferenceFile();

// There is no reference file from the start of this until Finish, so none is ever half written.
class ReferenceFileWriter : Pinned {
public:
    ReferenceFileWriter();

    void Add(RecordNumber number);
    RecordNumber Count() const { return count_; }
    void Finish();

private:
    void Flush();

    std::string name_ = ReferenceFileName();
    FileReplacement file_;
    std::string buffer_;
    std::uint64_t offset_ = 0;  // of the buffer
    RecordNumber count_ = 0;
};

// The reference file, read from its first entry. A missing file has no entries, and an empty one
// is erased.
class OrderedSource : Pinned {
public:
    OrderedSource();

    RecordNumber Count() const { return count_; }

    // The next entries, as they are stored: the caller checks them against the list.
    std::vector<RecordNumber> ReadEntries(int most);

private:
    File file_;
    RecordNumber count_ = 0;
    RecordNumber read_ = 0;
};

}  // namespace lettrova
