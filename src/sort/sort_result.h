// How a sort can end.
#pragma once

#include <cstdint>
#include <string_view>

namespace lettrova {

enum class SortResult : std::uint8_t {
    Done,
    NoMemory,
    WorkFileError,
    NoDiskSpace,
    EmsError,
    Aborted,
};

constexpr std::string_view SortResultText(SortResult result) {
    switch (result) {
        case SortResult::Done: return "Successful Sort";
        case SortResult::NoMemory: return "Insufficient Memory";
        case SortResult::WorkFileError: return "Disk I/O Error";
        case SortResult::NoDiskSpace: return "Insufficient Merge Disk Space";
        case SortResult::EmsError: return "EMS Error";
        case SortResult::Aborted: return "User Abort";
    }
    return {};
}

// Thrown by the parts of the sort and caught by ExternalSort; its callers never see one.
struct SortFailure {
    SortResult result;
    int ioResult = 0;
};

}  // namespace lettrova
