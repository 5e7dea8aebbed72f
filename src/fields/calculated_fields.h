// The calculated fields of the current record.
#pragma once

#include "datastore/list_layout.h"
#include "dialogue/screen.h"

namespace lettrova {

// The operator need not be asked about circular formulas. Cleared when an edit of a record starts.
inline bool CircularQuestionSettled = false;

// A circular formula builds on its own last value, so every evaluation changes the record.
enum class CircularFormulas { Skip, Include };

// Computes the calculated fields of a layout, ListLayout unless a screen is trying other formulas,
// into RecordBuffer; one that cannot be computed is filled with asterisks. Before the first
// circular formula is skipped the operator is asked, and false means that the answer was not to go
// on.
bool EvaluateRecordFormulas(CircularFormulas circular, const Screen& layout = ListLayout);

// Empties the numeric fields of RecordBuffer.
void ClearNumericFields();

// Record entry then passes over the calculated fields, and over no field that is typed into.
void MarkCalculatedFieldsSkipped(Screen& layout);

}  // namespace lettrova
