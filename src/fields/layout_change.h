// What it means for the current list's records and indexes when it is given another layout.
#pragma once

#include "dialogue/screen.h"

namespace lettrova {

bool ListFileHoldsRecords();

// Whether the records that the list holds, if any, can be read with the layout.
bool LayoutSuitsRecords(const WindowRecord& offered);

// Whether the records that the list holds, if any, have their fields where the layout has them. Two
// fields of one type and width that have changed places cannot be told.
bool KeepsFieldPlaces(const Screen& offered);

// Indexes name their fields by number, which in another layout may be other bytes of the record.
bool KeepsIndexKeys(const Screen& offered, const Screen& present);

// Makes a layout that suits the records CurrentList's. The caller writes the entry.
void AdoptLayout(const WindowRecord& layout, int number);

}  // namespace lettrova
