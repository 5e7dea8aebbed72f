// Renumbering the counter field and working out the match codes afresh.
#include <optional>
#include <string>
#include <vector>

#include "console/numbers.h"
#include "datastore/list_directory.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/progress.h"
#include "entry/form.h"
#include "fields/counter_field.h"
#include "fields/match_codes.h"
#include "maint/session.h"
#include "maint/tools/tool_run.h"
#include "maint/tools/tools.h"
#include "select/selection.h"

namespace lettrova::maint {

namespace {

constexpr std::string_view CounterTitle = "Updating Counter Field";

void NumberCurrentRecord() {
    StampCounterField();
    CurrentList.counter = ++NextCounterValue;
    WriteChangedRecord(CurrentRecNo);
}

// Taken in advance, since the counter may be part of the index and move its keys.
std::vector<RecordNumber> RecordsInOrderOf(KeyIndex& index) {
    std::vector<RecordNumber> records;
    index.ResetIndexPosition();
    while (const std::optional<IndexItem> item = index.NextIndexKey())
        records.push_back(item->record);
    return records;
}

void NumberInIndexOrder(int slot) {
    const ToolRun run;
    const RecordNumber total = ListFile.LastRecord();
    const ScopedProgress progress(CounterTitle, total);
    RecordNumber done = 0;
    RecordNumber bypassed = 0;
    for (const RecordNumber number : RecordsInOrderOf(ListIndexAt(slot).tree)) {
        ReadListRecord(number);
        if (RecordPassesSelection())
            NumberCurrentRecord();
        else
            ++bypassed;
        UpdateProgress(++done, bypassed, total);
        if (CancelRequested)
            break;
    }
    PromptForAnyKey();
}

void UpdateCounter() {
    if (Session.currentIndex > 0 && !IndexesCanBeTrusted())
        return;
    const std::optional<std::string> start = PromptText({.prompt = "Enter starting counter value :",
                                                         .width = 8,
                                                         .defaultText = "1",
                                                         .fieldClass = FieldClass::Number,
                                                         .helpName = "COUNTER START"});
    if (!start)
        return;
    CurrentList.counter = NextCounterValue = ParseNumber(*start);
    if (Session.currentIndex > 0)
        NumberInIndexOrder(Session.currentIndex);
    else
        RunOverSelection(CounterTitle, NumberCurrentRecord);
    WriteListEntry(Directory.currentList);
}

void UpdateMatchCodes() {
    RunOverSelection("Updating Match Codes", [] {
        RebuildRecordMatchCodes();
        WriteChangedRecord(CurrentRecNo);
    });
}

}  // namespace

void RunFieldUpdates() {
    enum { Counter = 1, MatchCodes, WalkingSequence };
    HelpContext = "UPDATE FIELDS";
    switch (ChooseLetteredItem(
        "Select Update Option",
        {"Reorder Counter Field", "Update Match Code Fields", "Walking Sequence"}, 25)) {
        case Counter: CounterField ? UpdateCounter() : ErrorBeep(); break;
        case MatchCodes:
            LayoutHasFieldType(FieldType::MatchCode) ? UpdateMatchCodes() : ErrorBeep();
            break;
        case WalkingSequence: UpdateWalkingSequence(); break;
        default: break;
    }
}

}  // namespace lettrova::maint
