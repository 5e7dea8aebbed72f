/*
 * Imitates a paged memory board with ordinary vectors. Handles owns the pages and the slots of
 * Frame are views into them, so mapping copies nothing and a page keeps what was written through
 * the frame after another takes its slot. A handle is allocated, its pages are mapped and reached
 * through EmsPageFrame, and its release empties the slots that show it.
 */
#include "platform/expanded_memory.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace lettrova {

namespace {

constexpr int SystemHandles = 1;
constexpr int MaxHandles = 255;

using Page = std::array<char, EmsPageSize>;

struct Mapping {
    EmsHandle owner{};
    Bytes page;
};

// A map's nodes stay put and the vectors are not resized after allocation, so views in Frame hold
// until their handle is erased.
std::map<EmsHandle, std::vector<Page>> Handles;
std::array<Mapping, EmsFramePages> Frame;

bool Refuses(EmsCall call) {
    return !EmsBoard.present || (EmsBoard.refuses && EmsBoard.refuses(call));
}

bool IsInFrame(int physicalPage) {
    return physicalPage >= 0 && physicalPage < EmsFramePages;
}

}  // namespace

int EmsFreePages() {
    int pages = EmsBoard.present ? EmsBoard.pages : 0;
    for (const auto& [handle, held] : Handles)
        pages -= static_cast<int>(held.size());
    // A board made smaller than what is already allocated has 0 pages free, not a negative number.
    return std::max(pages, 0);
}

int EmsHandleCount() {
    return SystemHandles + static_cast<int>(Handles.size());
}

std::optional<EmsHandle> EmsAllocate(int pages) {
    if (Refuses(EmsCall::Allocate) || pages < 1 || pages > EmsFreePages() ||
        EmsHandleCount() == MaxHandles)
        return std::nullopt;
    // Takes the lowest free number: with 1 and 3 open, the next is 2.
    int number = SystemHandles;
    while (Handles.contains(EmsHandle{number}))
        ++number;
    Handles.emplace(EmsHandle{number}, pages);
    return EmsHandle{number};
}

bool EmsRelease(EmsHandle handle) {
    if (Refuses(EmsCall::Release))
        return false;
    // The slots are emptied before the erase frees the pages they point to.
    for (Mapping& mapping : Frame) {
        if (mapping.owner == handle)
            mapping = {};
    }
    return Handles.erase(handle) > 0;
}

bool EmsMap(EmsHandle handle, int logicalPage, int physicalPage) {
    const auto found = Handles.find(handle);
    if (Refuses(EmsCall::Map) || found == Handles.end() || !IsInFrame(physicalPage) ||
        logicalPage < 0 || logicalPage >= std::ssize(found->second))
        return false;
    Frame[physicalPage] = {handle, found->second[logicalPage]};
    return true;
}

Bytes EmsPageFrame(int physicalPage) {
    return IsInFrame(physicalPage) ? Frame[physicalPage].page : Bytes();
}

}  // namespace lettrova
