// Moving CurrentRecNo through the list, in record-number order or that of the current index.
#pragma once

#include "datastore/record.h"
#include "dialogue/screen.h"

namespace lettrova::maint {

// Makes a record current, to be read by the next ShowNextVisibleRecord.
void GoToRecord(RecordNumber number);

// The record where a walk in that direction begins.
void GoToFirstRecord(Direction direction);

// One record on from the one in RecordBuffer. At the end of the list it stays, and leaves a
// message.
void StepRecord(Direction direction);

// Reads CurrentRecNo, and walks on to the nearest record that may be shown.
void ShowNextVisibleRecord();

}  // namespace lettrova::maint
