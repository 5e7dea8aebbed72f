// Writes a whole index file from its items in order, far faster than inserting them.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datastore/index_page.h"
#include "platform/files.h"

namespace lettrova {

// The new file is written beside the old one, which stays as it is unless Finish is reached. Memory
// use does not grow with the number of items. Failures give the data-access error report.
class IndexBuilder : Pinned {
public:
    IndexBuilder(std::string_view name, int keyLength);

    // In ascending order of key, and of record number among equal keys.
    void Add(std::string_view key, RecordNumber record);

    // Replaces the old file in one step. A KeyIndex that has it open must be closed first.
    void Finish();

private:
    // An item that is not yet in a page, with the child page in front of it.
    struct Waiting {
        PageNumber before;
        IndexItem item;
    };
    using Level = std::vector<Waiting>;

    void AddToLevel(std::size_t level, const Waiting& waiting);
    void WriteFirstItems(std::size_t level, int count);
    PageNumber WritePage(const Level& items, int count, PageNumber lastChild);
    void WriteBuffer();
    void Check(DosError error) const;

    std::string name_;
    int keyLength_;
    FileReplacement file_;
    std::deque<Level> levels_;  // the leaves first
    std::optional<IndexItem> lastItem_;
    PageNumber nextPage_ = 1;
    std::string buffer_;  // the pages before nextPage_ that are not yet in the file
};

}  // namespace lettrova
