// The window that lists a lookup table, over its field.
#pragma once

#include "datastore/lookup_table.h"

namespace lettrova::maint {

// The entry chosen; `current` for F10.
int PickLookupEntry(const FieldDescriptor& field, const LookupTableFile& table, int current);

}  // namespace lettrova::maint
