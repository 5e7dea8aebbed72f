// Renumbering the counter field and working out the match codes afresh.
#include <optional>
#include <string>

#include "console/numbers.h"
#include "datastore/list_directory.h"
#include "datastore/list_pass.h"
#include "datastore/open_list.h"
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

void NumberInIndexOrder(int slot) {
    const ToolRun run;
    IndexPass pass(ListIndexAt(slot).tree, {.title = CounterTitle, .writes = PassWrites::Most},
                   ListFile.LastRecord());
    for ([[maybe_unused]] const RecordNumber number : pass) {
        if (RecordPassesSelection())
            NumberCurrentRecord();
        else
            pass.Bypass();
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
    if (!ClaimListForChanges())
        return;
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
