// The active record selection, which decides what the jobs over a list work on.
//
// SelectionActive and IncludeHiddenRecords are in entry/record_screen.h, which shows them.
#pragma once

#include <string>

namespace lettrova {

// Lets the operator choose, combine or define a selection for the open list, or a running script
// name one by its SELECT value. False when the operation is to be given up: after a confirmed F10,
// or when the selection cannot be used, which also ends a script with an error.
[[nodiscard]] bool RunSelectionDialog();

void ClearSelection();

// Of the active selection.
std::string SelectionName();

// Whether RecordBuffer, as record CurrentRecNo, is to be worked on. Free slots never are; without a
// selection every active record is. Sampling and the output limit count these calls, so a job asks
// once for each record.
bool RecordPassesSelection();

// The same without sampling and limit, for screens that look at a record more than once.
bool RecordMeetsCriteria();

// Sampling and the output limit count from the beginning again.
void RestartSelection();

}  // namespace lettrova
