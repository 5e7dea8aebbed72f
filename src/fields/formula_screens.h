// The screens on which the formulas of the open list are changed and run.
#pragma once

namespace lettrova {

// Formulas, their formats and the recalculation of the list. What is changed is put in force only
// when it is saved. After a recalculation the current record has been read again.
void FormulaEntryScreen();

// Lets the operator type values into the circular fields of RecordBuffer, on the open record
// screen.
void EnterCircularStartValues();

}  // namespace lettrova
