// The block tables QZ-BLKTB.A to .Q, of a thousand short texts each.
#pragma once

#include <array>

#include "console/keys.h"
#include "console/stored.h"

namespace lettrova::smalltools {

using BlockTable = std::array<ShortString<30>, 1000>;
static_assert(sizeof(BlockTable) == 31000);

inline constexpr int BlockEntriesPerPage = 40;

// Where a key that ends an entry's edit leads.
int NextBlockEntry(int current, Key key);

// The program QZ-TABED.
void RunBlockTableEditor();

}  // namespace lettrova::smalltools
