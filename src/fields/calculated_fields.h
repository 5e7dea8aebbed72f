// The calculated fields of the current record.
#pragma once

#include "dialogue/screen.h"

namespace lettrova {

// The operator need not be asked about circular formulas. Cleared when an edit of a record starts.
inline bool CircularQuestionSettled = false;

// A circular formula builds on its own last value, so every evaluation changes the record.
enum class CircularFormulas { Skip, Include };

// Computes ListLayout's calculated fields into RecordBuffer; one that cannot be computed is filled
// with asterisks. Before the first circular formula is skipped the operator is asked, and false
// means that the answer was not to go on.
bool EvaluateRecordFormulas(CircularFormulas circular);

// Empties the numeric fields of RecordBuffer.
void ClearNumericFields();

// Record entry then passes over the calculated fields, and over no field that is typed into.
void MarkCalculatedFieldsSkipped(Screen& layout);

// Stores a layout over the current list's. The skip marks are left out, or the fields that the
// operator is skipping just now would stay skipped for good.
void SaveListLayout(Screen layout);

}  // namespace lettrova
