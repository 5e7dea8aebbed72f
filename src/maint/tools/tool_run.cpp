/*
 * Gives the list-wide tools a common frame: a run that starts uncancelled and ends on the record
 * it started from, passes over the whole list or its selected records, and helpers for saving,
 * hiding and choosing an index. RunOverSelection is RunOverList with the selection test put before
 * the work. The helpers share CancelRequested, through which the work on one record can ask for
 * the end of the run.
 */
#include "maint/tools/tool_run.h"

#include <algorithm>
#include <string>
#include <vector>

#include "batch/script.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/list_layout.h"
#include "datastore/list_pass.h"
#include "datastore/status_file.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "entry/form.h"
#include "entry/record_screen.h"
#include "maint/record_commands.h"
#include "maint/stepping.h"
#include "maint/tools/galley.h"
#include "select/selection.h"
#include "texts/common.h"

namespace lettrova::maint {

ToolRun::ToolRun() {
    CancelRequested = false;
    RestartSelection();
}

ToolRun::~ToolRun() {
    // keyBar_ is destroyed after this body, so the record is back before the key bar is.
    GoToRecord(current_);
    CancelRequested = false;
}

bool AskForSelection() {
    return SelectionActive || RunSelectionDialog();
}

void RunOverList(std::string_view title, const std::function<Visit()>& work) {
    const ToolRun run;
    ListPass pass({.title = title, .writes = PassWrites::Most});
    for ([[maybe_unused]] const RecordNumber number : pass) {
        if (work() == Visit::Bypassed)
            pass.Bypass();
    }
    PromptForAnyKey();
}

void RunOverSelection(std::string_view title, const std::function<void()>& work) {
    RunOverList(title, [&work] {
        if (!RecordPassesSelection())
            return Visit::Bypassed;
        work();
        return Visit::Included;
    });
}

void SaveOrCancel() {
    // SaveCurrentRecord gives a value when the save was refused and nothing when it went through.
    if (SaveCurrentRecord(Saving::Change).has_value())
        CancelRequested = true;
}

bool HideInRun(bool hide) {
    if (!SetRecordHidden(hide, CurrentRecNo))
        return false;
    // A net figure: 5 hidden and 2 brought back add 3.
    SessionTotals.hidden += hide ? 1 : -1;
    NoteInGalley(hide ? "HID" : "ACT");
    return true;
}

bool IndexesCanBeTrusted() {
    WarnOfStaleIndexes();
    if (IndexesAreStale() && BatchRunning)
        EndBatchScript(BatchEnd::Error, "List Must Be Re-Indexed");
    return !IndexesAreStale();
}

int ChooseIndex(std::string_view title, int leastWidth) {
    std::vector<std::string> names = BuildIndexCaptions(ListLayout, MaxKeyLength);
    // With it gone, the number of the chosen item is the slot of its index.
    names.erase(names.begin());  // the order of the record numbers
    int width = leastWidth;
    for (const std::string& name : names)
        width = std::max(width, Length(name));
    HelpContext = "AUTO DUP REMOVAL";
    const int slot = ChooseLetteredItem(title, names, width);
    // An item beyond the list's indexes counts as no choice.
    return slot <= ListIndexCount() ? slot : NoChoice;
}

void CheckDuplicateCancel() {
    // Once the run is cancelled, the question is not put again.
    if (!CancelRequested && IsKeyWaiting())
        CancelRequested = AskYesNo(Message::ConfirmCancel, "Duplicate Search");
}

}  // namespace lettrova::maint
