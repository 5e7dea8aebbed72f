// The pages that all open indexes share; the one used least recently makes room for the next.
#pragma once

#include <array>
#include <cstdint>

#include "datastore/index_page.h"
#include "datastore/record_store.h"

namespace lettrova {

inline constexpr int StandardCachePages = 42;
inline constexpr int RebuildCachePages = 54;

// A page stays where it is until as many others have been asked for as the cache holds, which is
// more than any one operation on a tree touches.
class PageCache {
public:
    enum class Use { Read, Change };

    // Empties the cache.
    void Reset(int pageCount);

    // A page with an impossible number or item count gives the data-access error report.
    IndexPage& Get(RecordStore& file, int keyLength, PageNumber number, Use use);

    PageNumber Add(RecordStore& file, const IndexPage& page);
    void Free(RecordStore& file, PageNumber number);

    void WriteBack(RecordStore& file);

    // Gives up a file's pages without writing them.
    void Release(const RecordStore& file);

private:
    struct Slot {
        RecordStore* file = nullptr;
        PageNumber number = NoPage;
        bool dirty = false;
        std::uint64_t lastUse = 0;
    };

    int Find(const RecordStore& file, PageNumber number) const;
    int Vacate();
    void Clean(int slot);

    int pageCount_ = StandardCachePages;
    std::uint64_t uses_ = 0;
    std::array<Slot, RebuildCachePages> slots_{};  // apart from the pages, to be searched quickly
    std::array<IndexPage, RebuildCachePages> pages_{};
};

inline constinit PageCache IndexPages;

// Start-up: checks the free memory and sizes the cache.
void AllocateStoreMemory(int cachePages = StandardCachePages);

}  // namespace lettrova
