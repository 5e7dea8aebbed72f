// The current record on the list's layout.
#pragma once

#include "datastore/record.h"
#include "dialogue/records.h"

namespace lettrova {

// Switches that the status line shows. Higher layers set them.
inline bool GalleyOn = false;
inline bool IncludeHiddenRecords = false;
inline bool SelectionActive = false;

// The list's description and the date, on the status row.
void ShowListLine();

void ShowRecordNumber(RecordNumber number);

// The status line and every input field of ListLayout.
enum class ShownRecord { Current, Previous };
void ShowRecord(ShownRecord which = ShownRecord::Current);

// Calculated and match-code fields are never typed into.
bool IsGeneratedField(const FieldDescriptor& field);

// Whether record entry would have no field left if this one were skipped.
bool IsOnlyEnterableField(const FieldDescriptor& field);

// Calculated and match-code fields keep their marks.
void ClearSkipMarks();

void SelectFieldsToSkip();

}  // namespace lettrova
