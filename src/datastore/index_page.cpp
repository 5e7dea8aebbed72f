/*
 * Edits a page directly in its file image. The slots stay packed: inserting or removing shifts the
 * later ones, each with its child, and corrects the count, while child 0 stays in the head.
 */
#include "datastore/index_page.h"

#include <cstring>

namespace lettrova {

void IndexPage::SetChild(int number, PageNumber page) {
    (number == 0 ? Head().left : Slot(number).child) = page;
}

IndexItem IndexPage::ItemAt(int number) const {
    IndexItem item;
    item.key = KeyAt(number);
    item.record = RecordAt(number);
    return item;
}

void IndexPage::SetItem(int number, const IndexItem& item) {
    char* characters = &image_[SlotOffset(number) + SlotHeadSize];
    Slot(number).record = item.record;
    // The copy stops at keyLength_, and the stored length is what was copied.
    Slot(number).length = static_cast<Byte>(item.key.view().copy(characters, keyLength_));
}

// Shifts the items from one on, so that it becomes another.
void IndexPage::MoveSlots(int from, int to) {
    std::memmove(image_.data() + SlotOffset(to), image_.data() + SlotOffset(from),
                 SlotOffset(Count() + 1) - SlotOffset(from));
    Head().count = static_cast<Byte>(Count() + to - from);
}

void IndexPage::Insert(int number, const PageEntry& entry) {
    MoveSlots(number, number + 1);
    SetItem(number, entry.item);
    SetChild(number, entry.child);
}

PageEntry IndexPage::Remove(int number) {
    const PageEntry entry = EntryAt(number);
    MoveSlots(number + 1, number);
    return entry;
}

IndexItem IndexPage::InsertAndSplit(int number, const PageEntry& entry, IndexPage& right) {
    std::memcpy(&right.image_[SlotOffset(1)], &image_[SlotOffset(MinItems + 1)],
                SlotOffset(MinItems + 1) - SlotOffset(1));
    Head().count = right.Head().count = MinItems;

    PageEntry middle;
    // Of the 33 items, the 17th must rise. An entry with number 17 goes in and comes straight out;
    // one with number 18 becomes item 2 on the right, where item 1 then rises.
    if (number <= MinItems + 1) {
        Insert(number, entry);
        middle = Remove(MinItems + 1);
    } else {
        right.Insert(number - MinItems, entry);
        middle = right.Remove(1);
    }
    right.SetChild(0, middle.child);
    return middle.item;
}

}  // namespace lettrova
