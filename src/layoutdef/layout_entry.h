// Making a new layout: painting it, then its match codes, indexes, formulas and name.
#pragma once

#include <optional>

#include "dialogue/screen.h"
#include "layoutdef/dbf_file.h"

namespace lettrova::layoutdef {

Screen BlankLayout();

// Paints on from `start` and stores the result as a new layout, whose number it gives. The layout
// is then ListLayout, and a native list's indexes are in CurrentList. Nothing has changed when the
// operator abandons it. `dbf` is the file of a dBase list.
std::optional<int> LayoutEntryScreen(const Screen& start, const DbfFile* dbf);

}  // namespace lettrova::layoutdef
