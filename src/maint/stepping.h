// Moving CurrentRecNo through the list, in record-number order or that of the current index.
#pragma once

#include <optional>

#include "datastore/key_index.h"
#include "dialogue/screen.h"

namespace lettrova::maint {

// Places in the order of an index slot, or of the record numbers for slot 0; nothing past the end.
// A place is looked up afresh for every step, so no change to the index can lose it.
std::optional<IndexItem> FirstPlace(int slot, Direction direction);
std::optional<IndexItem> NextPlace(int slot, const IndexItem& from, Direction direction);

// Makes a record current, to be read by the next ShowNextVisibleRecord.
void GoToRecord(RecordNumber number);

// The same for the record of a key. It is read at once, so a key that leads nowhere is an error.
void GoToPlace(const IndexItem& place);

// The record where a walk in that direction begins.
void GoToFirstRecord(Direction direction);

// One record on from the one in RecordBuffer. At the end of the list it stays, and leaves a
// message.
void StepRecord(Direction direction);

// Reads CurrentRecNo, and walks on to the nearest record that may be shown.
void ShowNextVisibleRecord();

}  // namespace lettrova::maint
