// What the tools that run over the whole list have in common.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "datastore/open_list.h"
#include "dialogue/key_bar.h"
#include "platform/scope.h"

namespace lettrova::maint {

// A run starts uncancelled, with its selection's sampling at the beginning. Afterwards the key bar
// and the current record are what they were.
class [[nodiscard]] ToolRun : Pinned {
public:
    ToolRun();
    ~ToolRun();

private:
    ScopedKeyBar keyBar_;
    RecordNumber current_ = CurrentRecNo;
};

// Runs the selection dialogue unless a selection is active. False when the tool is to end.
[[nodiscard]] bool AskForSelection();

// Makes every slot in turn RecordBuffer and CurrentRecNo, under the progress display, and waits for
// a key at the end.
enum class Visit { Included, Bypassed };
void RunOverList(std::string_view title, const std::function<Visit()>& work);

// The same for the records that pass the selection; the others count as bypassed.
void RunOverSelection(std::string_view title, const std::function<void()>& work);

// Saves RecordBuffer as a changed record. A save that the operator refuses cancels the run.
void SaveOrCancel();

// Hides RecordBuffer's record, or brings it back, with the totals and the galley entry of a tool.
// False when it was already so.
bool HideInRun(bool hide);

// A tool that goes by an index would harm the wrong records if that is out of date. False, after
// telling the operator and stopping a script, when it may be.
[[nodiscard]] bool IndexesCanBeTrusted();

// The slot of an index that the operator chooses; 0 for none.
int ChooseIndex(std::string_view title, int leastWidth);

inline constexpr std::string_view NoDuplicatesPrompt =
    "No Duplicates Found For This Index - Press Any Key To Continue";

// Any key that is waiting offers to cancel.
void CheckDuplicateCancel();

}  // namespace lettrova::maint
