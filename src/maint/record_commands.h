// Saving, hiding and deleting the record in RecordBuffer, with the totals of the session.
#pragma once

#include <optional>

#include "dialogue/screen.h"

namespace lettrova::maint {

enum class Saving { NewRecord, Change };

// Checks the record and writes it, with its date stamp and its keys. When a check refuses it,
// nothing is written and the result is the field at which to go on editing.
std::optional<FieldNumber> SaveCurrentRecord(Saving saving);

// False when the record was already so.
bool HideCurrentRecord(bool hide);

// Native lists only.
void DeleteCurrentRecord();

}  // namespace lettrova::maint
