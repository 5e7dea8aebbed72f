// One page of an index, held in the form that it has in the file.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "console/stored.h"
#include "datastore/record.h"

namespace lettrova {

inline constexpr int MaxKeyLength = 30;

using IndexKey = ShortString<MaxKeyLength>;

struct IndexItem {
    IndexKey key;
    RecordNumber record = 0;
};

// By key, byte for byte, and then by record number.
inline bool operator<(const IndexItem& a, const IndexItem& b) {
    const int order = a.key.view().compare(b.key);
    return order != 0 ? order < 0 : a.record < b.record;
}

using PageNumber = RecordNumber;
inline constexpr PageNumber NoPage = 0;

// An item with the child page that holds the keys between it and the next item.
struct PageEntry {
    IndexItem item;
    PageNumber child = NoPage;
};

// Items count from 1. Child 0 is the page before item 1, and child n the page after item n.
class IndexPage {
public:
    static constexpr int MaxItems = 32;
    static constexpr int MinItems = 16;  // of every page but the root

    // The size of a page in the file.
    static constexpr int RecordSize(int keyLength) {
        return MaxItems * (keyLength + SlotHeadSize) + HeadSize;
    }

    constexpr IndexPage() = default;
    explicit IndexPage(int keyLength) : keyLength_(keyLength) {}

    int KeyLength() const { return keyLength_; }

    // For reading a page of another index into this one.
    void SetKeyLength(int keyLength) { keyLength_ = keyLength; }
    Bytes Image() { return Bytes(image_).first(RecordSize(keyLength_)); }

    int Count() const { return Head().count; }
    bool IsFull() const { return Count() == MaxItems; }

    PageNumber Child(int number) const { return number == 0 ? Head().left : Slot(number).child; }
    void SetChild(int number, PageNumber page);

    std::string_view KeyAt(int number) const {
        const SlotHead& slot = Slot(number);
        return {&image_[SlotOffset(number) + SlotHeadSize],
                std::min<std::size_t>(slot.length, keyLength_)};
    }
    RecordNumber RecordAt(int number) const { return Slot(number).record; }
    IndexItem ItemAt(int number) const;
    PageEntry EntryAt(int number) const { return {ItemAt(number), Child(number)}; }

    // The child stays.
    void SetItem(int number, const IndexItem& item);

    // Makes `entry` item `number`, on a page that is not full.
    void Insert(int number, const PageEntry& entry);
    void Append(const PageEntry& entry) { Insert(Count() + 1, entry); }
    PageEntry Remove(int number);

    // Inserts into a full page by moving its upper half to the empty page `right`. The result is
    // the item that belongs between the two.
    IndexItem InsertAndSplit(int number, const PageEntry& entry, IndexPage& right);

private:
    struct PageHead {
        Byte count;
        Int24 left;
    };
    struct SlotHead {
        Int24 record;
        Int24 child;
        Byte length;  // the key's characters follow
    };
    static constexpr int SlotHeadSize = sizeof(SlotHead);

    // One spare byte follows the head, or with the longest keys ends the page.
    static constexpr int HeadSize = sizeof(PageHead) + 1;

    int SlotOffset(int number) const {
        return (keyLength_ == MaxKeyLength ? HeadSize - 1 : HeadSize) +
               (number - 1) * (keyLength_ + SlotHeadSize);
    }
    const PageHead& Head() const { return *reinterpret_cast<const PageHead*>(image_.data()); }
    PageHead& Head() { return *reinterpret_cast<PageHead*>(image_.data()); }
    const SlotHead& Slot(int number) const {
        return *reinterpret_cast<const SlotHead*>(&image_[SlotOffset(number)]);
    }
    SlotHead& Slot(int number) { return *reinterpret_cast<SlotHead*>(&image_[SlotOffset(number)]); }
    void MoveSlots(int from, int to);

    int keyLength_ = 0;
    std::array<char, MaxItems*(MaxKeyLength + SlotHeadSize) + HeadSize> image_{};
};
static_assert(IndexPage::RecordSize(12) == 613 && IndexPage::RecordSize(30) == 1189);

}  // namespace lettrova
