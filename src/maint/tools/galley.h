// The galley report: a paper log of every change to the open list, while GalleyOn is set.
#pragma once

#include <string_view>

#include "datastore/open_list.h"
#include "maint/column_layout.h"

namespace lettrova::maint {

void ToggleGalleyReport();

// Ends the report, if it is on.
void PrintSessionTotals();

// An entry for a record, if the report is on. A cancelled printout ends the report.
void NoteInGalley(std::string_view code, const Record& record = RecordBuffer);

// --- The form of its pages, which the duplicate report shares. A print job must be open.

// Sets the page headings, and gives the columns beneath them.
ColumnLayout BuildReportHeadings(std::string_view title);

void PrintGalleyLine(const ColumnLayout& columns, RecordNumber number, std::string_view code,
                     const Record& record = RecordBuffer);
void PrintSeparatorLine();

}  // namespace lettrova::maint
