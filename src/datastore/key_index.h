// A B-tree index file, which maps keys of one length to record numbers.
#pragma once

#include <optional>
#include <string_view>

#include "datastore/record_store.h"

namespace lettrova {

inline constexpr int MaxKeyLength = 30;

using IndexKey = ShortString<MaxKeyLength>;

struct IndexItem {
    IndexKey key;
    RecordNumber record = 0;
};

// Keys longer than the index's are cut. Equal keys stand in the order of their record numbers. A
// damaged file ends the program through the data-access error report.
class KeyIndex : Pinned {
public:
    enum class Duplicates { Allowed, Refused };

    DosError OpenIndexFile(std::string_view name, int keyLength,
                           Duplicates duplicates = Duplicates::Allowed);
    void CreateIndexFile(std::string_view name, int keyLength,
                         Duplicates duplicates = Duplicates::Allowed);
    void FlushIndexFile();
    void CloseIndexFile();

    int KeyLength() const;

    // False when the item is already there, or is not there. Both clear the position.
    bool InsertIndexKey(std::string_view key, RecordNumber record);
    bool RemoveIndexKey(std::string_view key, RecordNumber record);

    // These move the position to the item they give.
    std::optional<IndexItem> FindExactKey(std::string_view key);
    std::optional<IndexItem> FindKeyAtLeast(std::string_view key);
    std::optional<IndexItem> FindItemAtLeast(std::string_view key, RecordNumber record);

    // Without a position they give the first or the last item; past the end they clear it.
    std::optional<IndexItem> NextIndexKey();
    std::optional<IndexItem> PreviousIndexKey();
    void ResetIndexPosition();
};

// Start-up: checks the free memory and makes the page cache that all indexes share.
inline constexpr int StandardCachePages = 42;
inline constexpr int RebuildCachePages = 54;
void AllocateStoreMemory(int cachePages = StandardCachePages);

}  // namespace lettrova
