// The pass over the records that renews the free chain and gathers the keys.
#include <deque>
#include <optional>
#include <utility>

#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/index_builder.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/list_pass.h"
#include "datastore/open_list.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "layoutdef/index_rules.h"
#include "platform/memory.h"
#include "rebuild/key_sorter.h"
#include "rebuild/rebuild_jobs.h"

namespace lettrova::rebuild {

namespace {

constexpr std::string_view JobTitle = "Rebuild Index Progress Display";
constexpr int KeysBetweenPolls = 4096;

// Half of the heap, shared among the indexes.
std::size_t SortMemory() {
    // Measured anew for each sorter, and divided by MaxIndexes even when fewer are rebuilt.
    return FreeHeapBytes() / 2 / MaxIndexes;
}

class NewIndex {
public:
    explicit NewIndex(KeyLayout keys)
        : keys_(std::move(keys)),
          sorter_(keys_.IndexKeyLength(), SortMemory(),
                  Concat(ListBasePath(), ".$S", keys_.indexNumber)) {}

    void AddKeyOf(const Record& record, RecordNumber number) {
        sorter_.Add(keys_.BuildIndexKey(record), number);
    }

    // Writes nothing once the operator has cancelled.
    void Write() {
        if (CancelRequested)
            return;
        IndexBuilder builder(ListIndexFile(keys_.indexNumber), keys_.IndexKeyLength());
        int count = 0;
        sorter_.Drain([&](std::string_view key, RecordNumber record) {
            builder.Add(key, record);
            if (++count % KeysBetweenPolls == 0)
                CheckOperatorKeys(JobTitle);
            // False ends the drain, and Finish is then left out for the incomplete file.
            return !CancelRequested;
        });
        if (!CancelRequested)
            builder.Finish();
    }

private:
    // Must stay ahead of sorter_, whose constructor arguments read it.
    KeyLayout keys_;
    KeySorter sorter_;
};

void ShowCancelledPrompt() {
    ShowPrompt("Rebuilding Data File - Cancellation not Allowed");
    SetVideoColours(WholeRow(PromptRow), {White, Red});
}

// A cancel empties `indexes`, but the free chain is always finished.
void ReadEveryRecord(std::deque<NewIndex>& indexes) {
    RecordNumber hidden = 0;
    bool cancelSeen = false;

    // From here on the old chain is gone, and a free slot is chained again only as the pass meets
    // it; leaving the loop early would lose the rest.
    ListFile.ForgetFreeChain();
    // The freed slots show as bypassed.
    ListPass pass({.title = JobTitle, .window = PassWindow::AlreadyOpen, .keys = PassKeys::RunOn});
    for (const RecordNumber number : pass) {
        switch (StateOf(RecordBuffer)) {
            case RecordState::Active:
                for (NewIndex& index : indexes)
                    index.AddKeyOf(RecordBuffer, number);
                break;
            case RecordState::Hidden:
                // Counted, but left out of the indexes.
                ++hidden;
                if (CurrentList.dbase)
                    pass.Bypass();  // its one mark means both
                break;
            case RecordState::Free:
                ListFile.FreeStoreRecord(number);
                pass.Bypass();
                break;
        }
        // The exchange lets this run once, on the first record after the cancel; the pass itself
        // goes on.
        if (CancelRequested && !std::exchange(cancelSeen, true)) {
            indexes.clear();
            ShowCancelledPrompt();
        }
    }
    CurrentList.hiddenCount = hidden;
}

// The others close up, so that the defined indexes stay numbered from 1.
void GiveUpIndexes(IndexSet lost) {
    // With 1 to 3 defined and 2 lost, `sources` begins 1, 3, 0, so file 3 takes number 2. `kept`
    // goes by the old numbers, here 1 and 3, while `placed` goes by the new.
    IndexSources sources{};
    auto source = sources.begin();
    for (int number = 1; number <= MaxIndexes; ++number) {
        if (!lost[number - 1] && IsDefined(CurrentList.indexes[number - 1]))
            *source++ = number;
    }
    const IndexSet placed = RenumberIndexFiles(sources);

    IndexSet kept{};
    bool allPlaced = true;
    for (int n = 0; n < MaxIndexes && sources[n] != 0; ++n) {
        kept[sources[n] - 1] = true;
        allPlaced &= placed[n];
    }
    layoutdef::KeepIndexes(kept, ListLayout, CurrentList);
    // If a file could not be placed, the stale mark set at the start of the rebuild stays.
    if (allPlaced)
        MarkIndexesRebuilt();
}

}  // namespace

void RebuildDataAndIndexes(IndexSet chosen) {
    // Set before any index is touched, so that a rebuild that breaks off leaves the list marked.
    MarkIndexesStale();
    // A deque builds each NewIndex in place and does not move it when more are added, which suits
    // its pinned sorter.
    std::deque<NewIndex> indexes;
    for (KeyLayout& keys : ListKeyLayouts()) {
        if (chosen[keys.indexNumber - 1])
            indexes.emplace_back(std::move(keys));
    }

    std::optional<ScopedProgress> progress;
    // An earlier cancel must not carry over into this job.
    CancelRequested = false;
    // An empty list shows no progress, but its chosen indexes are still written.
    if (ListFile.LastRecord() > 0) {
        progress.emplace(JobTitle, ListFile.LastRecord());
        ShowPrompt("Rebuilding Indexes - Cancel With Caution");
    }
    HelpContext = "REBUILD";
    ExplicitHelpTopic = 0;

    ReadEveryRecord(indexes);
    // Each index is dropped once written, which gives back its sorting memory before the next
    // begins.
    for (; !indexes.empty(); indexes.pop_front())
        indexes.front().Write();
    // A cancel gives up all the chosen indexes, also those already written.
    if (CancelRequested)
        GiveUpIndexes(chosen);
    else
        MarkIndexesRebuilt();

    if (progress) {
        ErrorBeep();
        if (!BatchRunning)
            PromptForAnyKey();
    }
    RedrawKeyBar();
}

}  // namespace lettrova::rebuild
