// The rules of the interactive look-ups: how a range is shown, and which ranges suit a record.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "resident/zip4_blocks.h"

namespace lettrova {

inline constexpr int CandidateWidth = 78;

std::array<std::string, 2> CandidateRows(const StreetRange& range);

// A house or unit number without its leading zeros.
std::string PlainNumber(std::string_view number);

bool RangeHoldsHouseNumber(const StreetRange& range, std::string_view number);

// `unit` comes with its designator.
std::string BuildCandidateAddress(const StreetRange& range, std::string_view number,
                                  std::string_view unit);

// Lets through the ranges whose street, or firm, sounds like the record's.
class RangeFilter {
public:
    RangeFilter(std::string_view address, std::string_view additionalLine);

    bool RangeMatchesRecord(const StreetRange& range) const;

private:
    std::string address_;
    std::vector<std::string> sounds_;
    std::string firmSound_;
    int firmLength_;
};

}  // namespace lettrova
