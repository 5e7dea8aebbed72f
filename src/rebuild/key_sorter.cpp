/*
 * Sorts fixed-length keys with their record numbers, in memory if they fit and otherwise by
 * merging sorted runs from a work file. Add packs items end to end into items_ and spills them
 * when that is full; Drain sorts what is held, or spills the rest and merges. Sorting moves only
 * small handles, not the items. All calls to Add come before the one Drain, since a merge reuses
 * items_ for its read buffers.
 */
#include "rebuild/key_sorter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <limits>
#include <numeric>

#include "datastore/store_error.h"

namespace lettrova::rebuild {

namespace {

constexpr std::size_t ChunkSize = sizeof(std::uint64_t);
constexpr std::size_t WriteSize = 64 << 10;
constexpr std::size_t FewestItemsHeld = 1024;
constexpr std::size_t FewestForRadixSort = 256;

// Chunks compare as their bytes do.
std::uint64_t ChunkOf(std::string_view text) {
    std::array<char, ChunkSize> bytes{};
    text.copy(bytes.data(), bytes.size());
    // Short text is filled up with zero bytes. The swap makes the first byte the most significant
    // on a little-endian machine: "AB" becomes 0x4142000000000000, below "AC".
    return __builtin_bswap64(std::bit_cast<std::uint64_t>(bytes));
}

}  // namespace

// Each item is charged for two handles, its own and the one RadixSort needs in scratch_. With a
// 10-byte key, a 3-byte number and 16-byte handles that is 13 + 32 = 45 bytes, so 1,000,000 bytes
// hold 22,222 items. The initialisers build on each other and so depend on the order in which the
// members are declared.
KeySorter::KeySorter(int keyLength, std::size_t memoryBytes, std::string_view workFileName)
    : keyLength_(keyLength),
      itemSize_(keyLength_ + sizeof(Int24)),
      capacity_(std::max(memoryBytes / (itemSize_ + 2 * sizeof(Handle)), FewestItemsHeld)),
      workFileName_(workFileName) {
    items_.reserve(capacity_ * itemSize_);
}

void KeySorter::Add(std::string_view key, RecordNumber record) {
    if (items_.size() == capacity_ * itemSize_)
        Spill();
    const Int24 number = PackInt24(record);
    // ItemAt finds items by multiplication, so a key of any other length would shift all that
    // follow.
    items_.append(key).append(AsText(BytesOf(number)));
}

void KeySorter::Drain(const Receiver& take) {
    if (!runs_.empty()) {
        // The Add that spilled last has since stored its item, so this run is not empty.
        Spill();
        return Merge(take);
    }
    SortHeldItems();
    for (const Handle& handle : handles_) {
        if (!Give(take, ItemAt(handle.item)))
            return;
    }
}

std::string_view KeySorter::ItemAt(std::uint32_t item) const {
    return {items_.data() + item * itemSize_, itemSize_};
}

bool KeySorter::Give(const Receiver& take, std::string_view item) const {
    Int24 record;
    item.copy(BytesOf(record).data(), sizeof record, keyLength_);
    return take(item.substr(0, keyLength_), UnpackInt24(record));
}

void KeySorter::SortHeldItems() {
    handles_.resize(items_.size() / itemSize_);
    for (std::uint32_t item = 0; item < handles_.size(); ++item)
        handles_[item].item = item;
    SortFrom(0, handles_);
}

// Sorts by one chunk of the key, and then each group of equals by the next. So a comparison never
// has to fetch an item from wherever it lies in memory.
void KeySorter::SortFrom(std::size_t keyOffset, std::span<Handle> handles) {
    if (handles.size() < 2 || keyOffset >= keyLength_)
        return;
    for (Handle& handle : handles)
        handle.chunk = ChunkOf(ItemAt(handle.item).substr(keyOffset, keyLength_ - keyOffset));
    if (handles.size() >= FewestForRadixSort) {
        RadixSort(handles);
    } else {
        std::ranges::sort(handles, [](const Handle& a, const Handle& b) {
            // Items lie in the order they were added, so this tie-break leaves equal keys by
            // ascending record number.
            return a.chunk != b.chunk ? a.chunk < b.chunk : a.item < b.item;
        });
    }

    for (auto first = handles.begin(); first != handles.end();) {
        // The end of the group must be known before the recursion, which overwrites the chunks of
        // the group. A 20-byte key is compared at offsets 0, 8 and 16.
        const auto last = std::find_if(first, handles.end(), [first](const Handle& handle) {
            return handle.chunk != first->chunk;
        });
        SortFrom(keyOffset + ChunkSize, {first, last});
        first = last;
    }
}

// By chunk, a byte at a time from the last; equal ones stay in their order.
void KeySorter::RadixSort(std::span<Handle> handles) {
    std::uint64_t differing = 0;
    for (const Handle& handle : handles)
        differing |= handle.chunk ^ handles.front().chunk;

    scratch_.resize(std::max(scratch_.size(), handles.size()));
    std::span<Handle> from = handles;
    std::span<Handle> to = std::span(scratch_).first(handles.size());
    for (int shift = 0; shift < std::numeric_limits<std::uint64_t>::digits; shift += CHAR_BIT) {
        const auto digit = [shift](std::uint64_t chunk) {
            return static_cast<Byte>(chunk >> shift);
        };
        // A byte that is the same in every chunk cannot change the order, so its pass is left out.
        if (digit(differing) == 0)
            continue;
        std::array<std::uint32_t, 1 << CHAR_BIT> places{};
        for (const Handle& handle : from)
            ++places[digit(handle.chunk)];
        // Turns counts into first places: 2, 0, 3 become 0, 2, 2.
        std::exclusive_scan(places.begin(), places.end(), places.begin(), 0U);
        for (const Handle& handle : from)
            to[places[digit(handle.chunk)]++] = handle;
        std::swap(from, to);
    }
    // After an odd number of passes the result lies in scratch_.
    if (from.data() != handles.data())
        std::ranges::copy(from, handles.begin());
}

void KeySorter::Spill() {
    if (!workFile_.IsOpen()) {
        Check(workFile_.Open(workFileName_, OpenMode::Create));
        // It lives on without its name, and so is gone however the program ends.
        Check(DeleteFile(workFileName_));
    }
    SortHeldItems();

    const std::uint64_t start = runs_.empty() ? 0 : runs_.back().end;
    Run run{start, start};
    std::string block;
    for (const Handle& handle : handles_) {
        block += ItemAt(handle.item);
        if (block.size() >= WriteSize || &handle == &handles_.back()) {
            Check(workFile_.WriteAt(run.end, block));
            run.end += block.size();
            block.clear();
        }
    }
    runs_.push_back(run);
    items_.clear();
}

// Leaves `unread` empty at the end of the run.
void KeySorter::Refill(Run& run) const {
    // Buffers and runs are whole numbers of items long, so no item is split between two reads.
    const Bytes block = run.buffer.first(std::min(run.buffer.size(), run.end - run.next));
    Check(workFile_.ReadAt(run.next, block));
    run.next += block.size();
    run.unread = AsText(block);
}

void KeySorter::Merge(const Receiver& take) {
    // The runs share the memory that the items had.
    const std::size_t share =
        std::clamp<std::size_t>(capacity_ / runs_.size(), 1, WriteSize / itemSize_) * itemSize_;
    items_.resize(share * runs_.size());
    std::vector<Run*> heap;
    for (Run& run : runs_) {
        run.buffer = Bytes(items_).subspan(heap.size() * share, share);
        Refill(run);
        heap.push_back(&run);
    }

    const auto later = [this](const Run* a, const Run* b) {
        // Reversed, because the heap functions keep the largest in front and the merge wants the
        // smallest.
        return std::memcmp(a->unread.data(), b->unread.data(), itemSize_) > 0;
    };
    std::ranges::make_heap(heap, later);
    while (!heap.empty()) {
        std::ranges::pop_heap(heap, later);
        Run& run = *heap.back();
        if (!Give(take, run.unread))
            return;
        // The run is out of the heap while its first item changes; one with nothing left stays
        // out, as `later` would have nothing to read.
        run.unread.remove_prefix(itemSize_);
        if (run.unread.empty())
            Refill(run);
        if (run.unread.empty())
            heap.pop_back();
        else
            std::ranges::push_heap(heap, later);
    }
}

void KeySorter::Check(DosError error) const {
    if (Failed(error))
        ReportStoreError(error, workFileName_, 0);
}

}  // namespace lettrova::rebuild
