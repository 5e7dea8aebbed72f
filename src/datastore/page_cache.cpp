/*
 * Holds index pages of several stores in one set of slots and moves them to and from disk through
 * the RecordStore that each slot names. Get and Add both take their room from Vacate, which writes
 * back a changed page before its slot is reused. Changes made through a page from Get stay in
 * memory until then or until WriteBack, so WriteBack has to come before Release or Reset if they
 * are to be kept.
 */
#include "datastore/page_cache.h"

#include <algorithm>

#include "console/key_reader.h"
#include "console/text_window.h"
#include "platform/memory.h"
#include "platform/program.h"

namespace lettrova {

namespace {

constexpr int NotCached = -1;

constexpr std::size_t StandardHeapNeed = 53'900;
constexpr std::size_t RebuildHeapNeed = 68'276;

}  // namespace

void PageCache::Reset(int pageCount) {
    pageCount_ = std::clamp(pageCount, StandardCachePages, RebuildCachePages);
    slots_.fill({});
}

IndexPage& PageCache::Get(RecordStore& file, int keyLength, PageNumber number, Use use) {
    int slot = Find(file, number);
    if (slot == NotCached) {
        if (number < 1 || number > file.LastRecord())
            file.Fail(DosError::InvalidData, number);
        slot = Vacate();
        IndexPage& page = pages_[slot];
        page.SetKeyLength(keyLength);
        file.ReadStoreRecord(number, page.Image());
        if (page.Count() < 1 || page.Count() > IndexPage::MaxItems)
            file.Fail(DosError::InvalidData, number);
        // The slot is claimed only after the read and the count check. Until then it stays empty
        // as Vacate left it, so a failure leaves no entry for a bad page.
        slots_[slot] = {&file, number};
    }
    slots_[slot].lastUse = ++uses_;
    // An earlier change stays marked when the page is next asked for just to read.
    slots_[slot].dirty |= use == Use::Change;
    return pages_[slot];
}

PageNumber PageCache::Add(RecordStore& file, const IndexPage& page) {
    const int slot = Vacate();
    pages_[slot] = page;
    const PageNumber number = file.AddStoreRecord(pages_[slot].Image());
    slots_[slot] = {&file, number, false, ++uses_};
    return number;
}

void PageCache::Free(RecordStore& file, PageNumber number) {
    // Dropped unwritten: a dirty slot left here would later be written over the link that
    // FreeStoreRecord puts in the record.
    if (const int slot = Find(file, number); slot != NotCached)
        slots_[slot] = {};
    file.FreeStoreRecord(number);
}

void PageCache::WriteBack(RecordStore& file) {
    for (int slot = 0; slot < pageCount_; ++slot) {
        if (slots_[slot].file == &file)
            Clean(slot);
    }
}

void PageCache::Release(const RecordStore& file) {
    for (Slot& slot : slots_) {
        if (slot.file == &file)
            slot = {};
    }
}

int PageCache::Find(const RecordStore& file, PageNumber number) const {
    for (int slot = 0; slot < pageCount_; ++slot) {
        if (slots_[slot].number == number && slots_[slot].file == &file)
            return slot;
    }
    return NotCached;
}

int PageCache::Vacate() {
    // An empty slot has lastUse 0 while uses count from 1, so empty slots are taken before a page
    // is evicted.
    const auto oldest =
        std::ranges::min_element(slots_.begin(), slots_.begin() + pageCount_, {}, &Slot::lastUse);
    const int slot = static_cast<int>(oldest - slots_.begin());
    Clean(slot);
    slots_[slot] = {};
    return slot;
}

void PageCache::Clean(int slot) {
    if (slots_[slot].dirty)
        slots_[slot].file->WriteStoreRecord(slots_[slot].number, pages_[slot].Image());
    slots_[slot].dirty = false;
}

void AllocateStoreMemory(int cachePages) {
    if (FreeHeapBytes() < (cachePages > StandardCachePages ? RebuildHeapNeed : StandardHeapNeed)) {
        constexpr std::string_view Complaint = "Insufficient memory available to run Lettrova";
        ClearTextWindow();
        WriteLine(Complaint);
        WriteLine("            Press any key to exit");
        LogUnattended(Complaint);
        WaitForAnyKey();
        Halt(ExitStatus::Failure);
    }
    IndexPages.Reset(cachePages);
}

}  // namespace lettrova
