// Editing a lookup field of the record, and with it the field's table.
#pragma once

#include "console/keys.h"
#include "dialogue/records.h"

namespace lettrova::maint {

// In place of EditField: the field's text is the entry number, before and after. Gives the key that
// left the field.
Key EditLookupField(FieldDescriptor& field);

}  // namespace lettrova::maint
