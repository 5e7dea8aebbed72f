// Hiding or coding all but one of each group of records with equal keys.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/script.h"
#include "console/key_reader.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "fields/layout_fields.h"
#include "maint/stepping.h"
#include "maint/tools/record_template.h"
#include "maint/tools/tool_run.h"
#include "maint/tools/tools.h"
#include "select/selection.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

constexpr int MostScriptCodes = 52;

// Of two duplicates, the one with the lower rank is acted on.
struct Rank {
    bool selected;
    std::uint16_t changed;
    RecordNumber record;

    // Compares the members in the order they are declared: the selection first, then the date,
    // then the record number. A selected record 5 outranks an unselected record 9 with a later
    // date; with those two equal, the higher number wins. No two records tie, since their numbers
    // differ.
    auto operator<=>(const Rank&) const = default;
};

Rank RankOf(RecordNumber number) {
    // Leaves this record in RecordBuffer, which SettleDuplicate relies on.
    ReadListRecord(number);
    const bool dated = ListLayout.window.dateStamped;
    // Without date stamps every record gets 0, and the date decides nothing.
    return {RecordPassesSelection(), dated ? RecordBuffer.Prefix().changed.bits : UInt16(), number};
}

// Each is the number or the prompt of a field, a dash and the code.
RecordTemplate ScriptCodes() {
    RecordTemplate codes;
    for (int slot = 1; slot <= MostScriptCodes; ++slot) {
        const std::string line = MarkVariable(slot).value_or("");
        // Only the first dash divides the line: "12-A-1" gives field 12 the code "A-1". A variable
        // that is not set, a line with no dash and a field that takes no such value are passed
        // over.
        const std::size_t dash = line.find('-');
        const FieldNumber number =
            dash == std::string::npos ? 0 : FieldNumberByCaption(ListLayout, line.substr(0, dash));
        if (number >= 1 && number <= ListLayout.FieldCount() &&
            TakesTemplateValue(ListLayout.GetField(number), false))
            codes.Set(number, ListLayout.GetField(number), line.substr(dash + 1));
    }
    return codes;
}

// Empty when the tool is to end.
RecordTemplate EnterDuplicateCodes(const IndexParts& scanned) {
    if (BatchRunning) {
        const RecordTemplate codes = ScriptCodes();
        // A code must not go into a field of the scanned index, since stamping it would change the
        // very keys that the scan is walking through. A script ends with an error over this, while
        // the operator is asked again.
        if (!codes.IsEmpty() && !codes.Touches(scanned))
            return codes;
        EndBatchScript(BatchEnd::Error,
                       codes.IsEmpty() ? "No Code Has Been SET" : "Code Field Is In The Index");
        return {};
    }
    while (true) {
        const RecordTemplate codes = EnterTemplate({.title = "Enter Code(s) for Duplicate Records",
                                                    .helpContext = "DUPE CODE",
                                                    .editing = {White, Green},
                                                    .marked = Green,
                                                    .matchCodesToo = false});
        if (!codes.Touches(scanned))
            return codes;
        ShowMessage(Message::CodeFieldIndexed);
    }
}

// Without codes it hides. The scan walks the index itself rather than an IndexPass: it reads keys,
// reads a record only where a key repeats, and steps over what it has just hidden.
class DuplicateScan {
public:
    DuplicateScan(KeyIndex& index, RecordTemplate codes)
        : index_(index), codes_(std::move(codes)) {}

    // With the items A 3, A 7 and B 2, record 3 opens a group, 7 has an equal key and is settled
    // against it, and 2 opens the next group. Three are processed and at most one is acted on.
    void Run() {
        const RecordNumber total = ListFile.UsedRecordCount() - CurrentList.hiddenCount;
        const ScopedProgress progress("Automatically Delete Duplicate Names", total);
        RecordNumber processed = 0;
        RecordNumber actedOn = 0;
        bool found = false;  // even where every duplicate was hidden already

        index_.ResetIndexPosition();
        for (auto item = index_.NextIndexKey(); item && !CancelRequested;) {
            // Record 0 means that no group has begun, so an empty key at the start is not taken
            // for a repeat.
            if (first_.record != 0 && item->key.view() == first_.key.view()) {
                found = true;
                actedOn += SettleDuplicate(item->record) ? 1 : 0;
                // Looked up afresh, since hiding may have changed the index. Searching from the
                // candidate's number plus 1 finds the item after it, whichever of the two records
                // was acted on.
                item = index_.FindItemAtLeast(item->key, item->record + 1);
            } else {
                first_ = *item;
                // The rank belongs to the group before. It is worked out again only if this key
                // repeats, which spares reading the records of single keys.
                kept_.reset();
                item = index_.NextIndexKey();
            }
            ++processed;
            UpdateProgress(processed, processed - actedOn, total);
            CheckDuplicateCancel();
        }
        // A scan that was cancelled must not report that there are no duplicates.
        ReportEnd(found || CancelRequested);
    }

private:
    bool SettleDuplicate(RecordNumber candidate) {
        // Ranked before the candidate, so that the candidate is the record left in the buffer.
        if (!kept_)
            kept_ = RankOf(first_.record);
        Rank loser = RankOf(candidate);
        // If record 3 was kept and 7 ranks higher, 7 is kept from now on and 3 becomes the loser.
        // The buffer still holds 7, so 3 has to be read again before it is hidden or coded. Later
        // duplicates are measured against 7.
        if (*kept_ < loser) {
            std::swap(*kept_, loser);
            ReadListRecord(loser.record);
        }
        if (codes_.IsEmpty())
            return HideInRun(true);
        StampCurrentRecord(codes_);
        return true;
    }

    static void ReportEnd(bool anyFound) {
        if (!anyFound)
            ErrorBeep();
        ShowPrompt(anyFound ? "Press Any Key To Continue" : NoDuplicatesPrompt);
        // A script goes on without waiting for a key.
        if (!BatchRunning)
            WaitForAnyKey();
    }

    // Not owned; the index must outlive the scan.
    KeyIndex& index_;
    RecordTemplate codes_;
    IndexItem first_;           // of the group of equal keys
    std::optional<Rank> kept_;  // once the group has a second record
};

int ChooseScannedIndex() {
    if (ListIndexCount() == 0)
        ShowMessage(Message::NoIndexes);
    const int slot = ListIndexCount() == 0 ? NoChoice : ChooseIndex("Find Duplicates of:", 20);
    if (slot == NoChoice && BatchRunning)
        EndBatchScript(BatchEnd::Error, "Index out of Range");
    // The scan judges by the keys in the index and not by the records, so the slot is given out
    // only when IndexesCanBeTrusted agrees.
    return slot != NoChoice && IndexesCanBeTrusted() ? slot : NoChoice;
}

int ChooseWithHelp(std::string_view context, std::string_view title,
                   const std::vector<std::string>& items) {
    HelpContext = context;
    return ChooseLetteredItem(title, items, 26);
}

}  // namespace

void AutoDupRemoval() {
    enum { NoPriority = 1, BySelection };
    enum { Hide = 1, Code };
    const ToolRun run;
    const int slot = ChooseScannedIndex();
    // An index with no first place has nothing to scan, so the questions are not asked.
    if (slot == NoChoice || !FirstPlace(slot, Direction::Forward))
        return;
    const int priority =
        ChooseWithHelp("DUPE PRIORITY", "", {"No Priority", "Select Duplicate Priority"});
    if (priority == NoChoice)
        return;
    const int action =
        ChooseWithHelp("DUPE CODE", "Select Action", {"Hide Duplicates", "Code Duplicates"});
    // The selection is asked for last, once the action is settled, and only when it is to decide
    // which duplicate is kept.
    if (action == NoChoice || (priority == BySelection && !AskForSelection()))
        return;

    ListIndex& index = ListIndexAt(slot);
    RecordTemplate codes;
    // Index numbers count from 1, the array from 0.
    if (action == Code)
        codes = EnterDuplicateCodes(CurrentList.indexes[index.keys.indexNumber - 1]);
    // An empty template makes DuplicateScan hide records. When coding was chosen but no code came
    // back, the scan must therefore not run at all.
    if (action == Hide || !codes.IsEmpty())
        DuplicateScan(index.tree, std::move(codes)).Run();
    // The selection served only to rank the duplicates, so it is dropped whether or not the scan
    // ran.
    ClearSelection();
}

}  // namespace lettrova::maint
