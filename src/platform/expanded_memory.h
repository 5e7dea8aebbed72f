// The expanded-memory driver. Its pages are ordinary memory, outside the heap budget.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "platform/bytes.h"

namespace lettrova {

inline constexpr std::size_t EmsPageSize = 16384;
inline constexpr int EmsFramePages = 4;

enum class EmsHandle : int {};

// What is installed. Tests take the board out, make it smaller, or have it refuse a call.
enum class EmsCall { Allocate, Map, Release };
struct EmsBoardState {
    bool present = true;
    int pages = 2048;
    std::function<bool(EmsCall call)> refuses;
};
inline EmsBoardState EmsBoard;

// 0 without a board.
int EmsFreePages();

// The handles that are open, the system's own among them.
int EmsHandleCount();

std::optional<EmsHandle> EmsAllocate(int pages);
[[nodiscard]] bool EmsRelease(EmsHandle handle);

// Shows one of a handle's pages in the page frame. Both kinds of page count from 0.
[[nodiscard]] bool EmsMap(EmsHandle handle, int logicalPage, int physicalPage);

// One page of the frame; empty while nothing is mapped there.
Bytes EmsPageFrame(int physicalPage);

}  // namespace lettrova
