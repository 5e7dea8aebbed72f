// Puts the keys of one index in order, in a bounded amount of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datastore/record.h"
#include "platform/files.h"

namespace lettrova::rebuild {

// Keys are sorted a memoryful at a time; when there are more, the sorted runs go to a work file and
// are merged. A failure of that file gives the data-access error report.
class KeySorter : Pinned {
public:
    KeySorter(int keyLength, std::size_t memoryBytes, std::string_view workFileName);

    // Every key has the full length, and the record numbers ascend.
    void Add(std::string_view key, RecordNumber record);

    // Hands over all keys in order, equal ones by record number, until `take` gives false.
    using Receiver = std::function<bool(std::string_view key, RecordNumber record)>;
    void Drain(const Receiver& take);

private:
    // An item's place in memory, with the eight bytes of its key that are being compared.
    struct Handle {
        std::uint64_t chunk;
        std::uint32_t item;
    };

    // What is left of a sorted stretch of the work file.
    struct Run {
        std::uint64_t next;
        std::uint64_t end;
        Bytes buffer = {};
        std::string_view unread = {};  // in the buffer
    };

    std::string_view ItemAt(std::uint32_t item) const;
    bool Give(const Receiver& take, std::string_view item) const;
    void SortHeldItems();
    void SortFrom(std::size_t keyOffset, std::span<Handle> handles);
    void RadixSort(std::span<Handle> handles);
    void Spill();
    void Refill(Run& run) const;
    void Merge(const Receiver& take);
    void Check(DosError error) const;

    std::size_t keyLength_;
    std::size_t itemSize_;  // the key and then the record number, so that items compare as texts
    std::size_t capacity_;  // in items
    std::string workFileName_;
    std::string items_;
    std::vector<Handle> handles_;
    std::vector<Handle> scratch_;  // RadixSort's
    File workFile_;
    std::vector<Run> runs_;
};

}  // namespace lettrova::rebuild
