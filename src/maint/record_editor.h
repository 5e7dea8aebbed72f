// Typing a record in: the field-by-field edit, and the commands that add and change records.
#pragma once

#include <optional>

#include "console/keys.h"
#include "dialogue/screen.h"

namespace lettrova::maint {

// Edits RecordBuffer, from the start or from the field at which a save was refused. The result is
// F2 to save or F10 to abandon.
Key RunSaveMenu(std::optional<FieldNumber> resume);

enum class Adding { UntilCancelled, OneRecord };
void RunAddEntry(Adding adding);

void ChangeCurrentRecord();

}  // namespace lettrova::maint
