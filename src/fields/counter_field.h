// The counter field, which numbers the records of a list.
#pragma once

#include <cstdint>
#include <optional>

#include "dialogue/records.h"

namespace lettrova {

inline std::optional<FieldDescriptor> CounterField;

// What the next new record gets. While the list is closed it is kept in ListEntry::counter.
inline std::int32_t NextCounterValue = 0;

// Sets CounterField from ListLayout, when a list is opened.
void FindCounterField();

// These do nothing on a layout without a counter.
void StampCounterField();  // writes NextCounterValue into RecordBuffer
void AdvanceCounter();     // goes on from RecordBuffer's value, which may have been typed over

}  // namespace lettrova
