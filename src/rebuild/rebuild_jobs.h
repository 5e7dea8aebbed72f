// The two jobs of the index rebuild program. Both work on the open ListFile, with its indexes
// closed, and leave the list marked as stale if they are cut short.
#pragma once

#include "rebuild/index_files.h"

namespace lettrova::rebuild {

// Renews the free chain and the chosen indexes in one pass over the records; the other indexes must
// be sound. A cancel costs the list the chosen indexes, definitions and all.
void RebuildDataAndIndexes(IndexSet chosen);

// Lets the indexes be defined anew, and builds those for which no file holds the right keys.
void RedefineIndexes();

}  // namespace lettrova::rebuild
