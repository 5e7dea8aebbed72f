// A B-tree index file, which maps keys of one length to record numbers.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "datastore/index_page.h"
#include "datastore/page_cache.h"
#include "datastore/record_store.h"

namespace lettrova {

// Keys longer than the index's are cut. Equal keys stand in the order of their record numbers. A
// damaged file ends the program through the data-access error report.
class KeyIndex : Pinned {
public:
    enum class Duplicates { Allowed, Refused };

    KeyIndex() = default;
    ~KeyIndex();  // what was not flushed or closed is lost

    DosError OpenIndexFile(std::string_view name, int keyLength,
                           Duplicates duplicates = Duplicates::Allowed);
    void CreateIndexFile(std::string_view name, int keyLength,
                         Duplicates duplicates = Duplicates::Allowed);
    void FlushIndexFile();
    void CloseIndexFile();

    bool IsOpen() const { return store_.IsOpen(); }
    int KeyLength() const { return keyLength_; }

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
    void ResetIndexPosition() { depth_ = 0; }

private:
    // One level more than the largest possible tree has.
    static constexpr int MaxDepth = 7;

    // A page on the way down from the root, and how many of its items lie at or before the place.
    struct Step {
        PageNumber page = NoPage;
        int item = 0;
    };

    void Prepare(int keyLength, Duplicates duplicates);
    IndexPage& PageAt(int level);
    IndexPage& PageToChange(int level);
    IndexPage& Descend(PageNumber page);
    void DescendToLastLeaf(PageNumber page);
    bool Search(std::string_view key, RecordNumber record);
    std::optional<IndexItem> CurrentItem();
    void CheckOrder(const std::optional<IndexItem>& lower, const std::optional<IndexItem>& higher);

    void RefillPage(int level);

    RecordStore store_;
    int keyLength_ = 0;
    Duplicates duplicates_ = Duplicates::Allowed;
    std::array<Step, MaxDepth> path_{};  // the root is level 0
    int depth_ = 0;                      // 0 for no position
};

}  // namespace lettrova
