// The tools that work on many records of the open list. Each asks its own questions.
#pragma once

namespace lettrova::maint {

// --- Reached from the main menu, the find screen and the options

enum class Searching { Only, AndReplacing };
void SearchAndReplace(Searching mode);

// Groups of records with equal keys in the current index.
void RunDuplicateReportOnScreen();
void RunDuplicateReportOnPrinter();

// The menu of the counter, match-code and walking-sequence updates.
void RunFieldUpdates();

// The menu of those below.
void RunGlobalTools();

// --- Reached from those two menus

void UpdateWalkingSequence();
void AutoDupRemoval();
void RunHideTools();
void ReplaceValuesScreen();

void FilterSelected();
void TranslateSelected();
void ConvertDates();
void CheckZipCodes();

// The run of FilterSelected, with FilterOptions and the selection as they stand.
void RunFilter();

}  // namespace lettrova::maint
