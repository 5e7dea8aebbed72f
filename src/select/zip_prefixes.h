// The three-digit ZIP prefixes that the Postal Service uses.
#pragma once

#include <array>
#include <string_view>

#include "console/stored.h"

namespace lettrova {

// Word p - 1 is not zero when prefix p is in use.
inline constexpr std::string_view ZipPrefixFileName = "QX.SDT";
using ZipPrefixTable = std::array<UInt16, 999>;
static_assert(sizeof(ZipPrefixTable) == 1998);

// Whether a text begins with five digits, of which the first three are a prefix in use. The table
// is read on first use; a missing or short one is a run-time error.
bool HasValidZipPrefix(std::string_view zip);

}  // namespace lettrova
