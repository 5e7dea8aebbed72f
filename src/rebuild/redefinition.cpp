// Redefining the indexes, and keeping the files that still serve.
#include <algorithm>

#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "layoutdef/index_definition.h"
#include "layoutdef/index_rules.h"
#include "rebuild/rebuild_jobs.h"

namespace lettrova::rebuild {

namespace {

// A file passes when its key count equals the used records less the hidden ones: with 100 used and
// 3 hidden it must hold 97.
bool HoldsEveryKey(int fileNumber, const KeyLayout& keys) {
    return CountIndexKeys(ListIndexFile(fileNumber), keys.IndexKeyLength()) ==
           ListFile.UsedRecordCount() - CurrentList.hiddenCount;
}

IndexSources FindReusableFiles(const ListEntry& before) {
    IndexSources sources{};
    if (IndexesAreStale() || ListFile.UsedRecordCount() == 0)
        return sources;

    for (const KeyLayout& keys : ListKeyLayouts()) {
        int& source = sources[keys.indexNumber - 1];
        // An old file that already serves a new index is passed over, so two new indexes with the
        // same keys cannot both claim it.
        for (int old = 1; old <= MaxIndexes && source == 0; ++old) {
            if (std::ranges::count(sources, old) == 0 &&
                layoutdef::SameKeys(before, old, CurrentList, keys.indexNumber) &&
                HoldsEveryKey(old, keys))
                source = old;
        }
    }
    return sources;
}

}  // namespace

void RedefineIndexes() {
    // This copy keeps the old definitions, which are compared with the new ones in CurrentList
    // afterwards.
    const ListEntry before = CurrentList;
    if (!layoutdef::DefineIndexes(layoutdef::IndexesShown::Existing))
        return;
    const IndexSources sources = FindReusableFiles(before);

    // The sources are found before this mark, since FindReusableFiles offers nothing while the
    // indexes are stale.
    MarkIndexesStale();
    WriteListEntry(Directory.currentList);
    const IndexSet placed = RenumberIndexFiles(sources);

    // It starts all false, so index numbers that the list does not use are not rebuilt.
    IndexSet missing{};
    for (const KeyLayout& keys : ListKeyLayouts())
        missing[keys.indexNumber - 1] = !placed[keys.indexNumber - 1];
    if (missing != IndexSet{})
        RebuildDataAndIndexes(missing);
    else
        MarkIndexesRebuilt();
}

}  // namespace lettrova::rebuild
