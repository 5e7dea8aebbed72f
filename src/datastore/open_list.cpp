// Opening and closing the list, its indexes, and its in-use mark.
#include "datastore/open_list.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/lookup_table.h"
#include "dialogue/dialogue.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "platform/program.h"
#include "texts/common.h"
#include "texts/datastore.h"

namespace lettrova {

RecordStore ListFile;

namespace {

struct OpenListState {
    int number = 0;  // in the directory
    std::string dataFile;
    bool marked = false;  // by this program
    bool stale = false;
    bool madeAnew = false;  // the data file, until the indexes are opened and emptied to match it
} State;

std::array<ListIndex, MaxIndexes> Indexes;
int IndexCount = 0;

// Too short for one record, and with nothing in it but perhaps the header of an empty list: what
// is left of a failed creation, or of a list that had a shorter layout and no records.
bool HoldsNothing(std::string_view name) {
    std::string contents;
    return !Failed(ReadWholeFile(name, contents)) &&
           contents.find_first_not_of('\0', sizeof(StoreHeader)) == std::string::npos;
}

DosError OpenOrCreateDataFile(const std::string& name, bool& madeAnew) {
    const StoreFormat format{CurrentList.recordLength, CurrentList.dbase,
                             CurrentList.dbaseHeaderLength};
    const DosError error = ListFile.OpenRecordFile(name, format);
    const bool absent =
        error == DosError::FileNotFound || (error == DosError::ReadPastEnd && HoldsNothing(name));
    if (!absent || format.dbase)
        return error;
    if (const DosError creating = ListFile.CreateRecordFile(name, format); Failed(creating)) {
        ReportStoreError(creating, name, 0);
        return DosError::None;
    }
    // The entry's counts, and any index files left, belong to the file that has gone.
    madeAnew = true;
    CurrentList.recordCount = 0;
    CurrentList.deletedCount = 0;
    CurrentList.hiddenCount = 0;
    return DosError::None;
}

void ExplainOpenFailure(DosError error, std::string_view name) {
    if (error == DosError::SharingViolation)
        ShowMessage(Message::ListHeldByAnotherProgram, name);
    else if (CurrentList.dbase && error == DosError::FileNotFound)
        ShowMessage(Message::DbaseFileMissing, name);
    else if (CurrentList.dbase && error == DosError::InvalidData)
        ShowMessage(Message::DbaseFileRestructured, name);
    else
        ShowMessage(Message::ListFileWillNotOpen, Concat(name, ": ", DescribeDosError(error)));
}

void ReleaseMark() {
    CurrentList.inUse = IndexesAreStale();
    const DosError error = StoreListEntry(State.number, CurrentList);
    if (StoreHasFailed)
        return;
    Require(error, DirectoryFileName);
    CloseListDirectory();
}

void OpenOrCreateIndex(ListIndex& index, bool emptied) {
    const std::string name = ListIndexFile(index.keys.indexNumber);
    if (emptied) {
        index.tree.CreateIndexFile(name, index.keys.IndexKeyLength());
        return;
    }
    const DosError error = index.tree.OpenIndexFile(name, index.keys.IndexKeyLength());
    if (error == DosError::FileNotFound || error == DosError::ReadPastEnd) {
        State.stale |= ListFile.UsedRecordCount() > 0;
        index.tree.CreateIndexFile(name, index.keys.IndexKeyLength());
    } else if (Failed(error)) {
        ReportStoreError(error, name, 0);
    }
}

}  // namespace

void InitDataStore(int cachePages) {
    InitDialogueLibrary();
    StoreHasFailed = false;
    AllocateStoreMemory(cachePages);
    LoadListDirectory();
}

// --- The data file

bool OpenListFile() {
    if (ListFile.IsOpen())
        return true;
    const std::string name = ListDataFile();
    bool madeAnew = false;
    if (const DosError error = OpenOrCreateDataFile(name, madeAnew); Failed(error)) {
        ExplainOpenFailure(error, name);
        return false;
    }
    State = {.number = Directory.currentList,
             .dataFile = name,
             .stale = CurrentList.inUse,
             .madeAnew = madeAnew};
    CurrentList.lastCurrentRecord =
        std::clamp<RecordNumber>(CurrentList.lastCurrentRecord, 0, ListFile.LastRecord());

    // Twice, because the first may be cut short by a failure. The second then does the rest.
    AddExitProcedure(CloseListFiles);
    AddExitProcedure(CloseListFiles);
    return true;
}

void CloseListFiles() {
    CloseLookupTables();
    CloseListIndexes();
    // A program that has loaded another list's entry meanwhile must not store it as this one's.
    const bool stillCurrent = ListDataFile() == State.dataFile;
    if (stillCurrent)
        UpdateListCounts();
    ListFile.CloseRecordFile();
    if (std::exchange(State.marked, false) && stillCurrent)
        ReleaseMark();
}

void FlushListFiles() {
    ListFile.FlushRecordFile();
    for (ListIndex& index : Indexes)
        index.tree.FlushIndexFile();
}

void UpdateListCounts() {
    if (!ListFile.IsOpen())
        return;
    CurrentList.recordCount = ListFile.UsedRecordCount();
    CurrentList.deletedCount = ListFile.FreeRecordCount();
}

// --- The in-use mark

namespace {

// The mark is on the disk before any index changes. A full disk leaves the entry as it was.
DosError StoreInUseMark() {
    if (State.marked)
        return DosError::None;
    const bool wasInUse = std::exchange(CurrentList.inUse, true);
    OpenListDirectory();
    DosError error = StoreListEntry(State.number, CurrentList);
    if (!Failed(error))
        error = CommitListDirectory();
    if (error == DosError::DiskFull) {
        CurrentList.inUse = wasInUse;
        return error;
    }
    Require(error, DirectoryFileName);
    State.marked = true;
    CloseListDirectory();
    return DosError::None;
}

}  // namespace

void MarkListInUse() {
    Require(StoreInUseMark(), DirectoryFileName);
}

bool ClaimListForChanges() {
    return WriteWentThrough(StoreInUseMark(), DirectoryFileName);
}

bool IndexesAreStale() {
    return State.stale || StoreHasFailed;
}

void WarnOfStaleIndexes() {
    if (IndexesAreStale())
        ShowMessage(Message::IndexesAreStale, CurrentList.description);
}

void MarkIndexesStale() {
    State.stale = true;
    MarkListInUse();
}

void MarkIndexesRebuilt() {
    MarkListInUse();
    State.stale = false;
}

// --- Indexes

std::vector<KeyLayout> ListKeyLayouts() {
    std::vector<KeyLayout> layouts;
    for (int number = 1; number <= MaxIndexes; ++number) {
        const IndexParts& definition = CurrentList.indexes[number - 1];
        if (!IsDefined(definition))
            continue;
        KeyLayout keys{number, {}, CurrentList.zipIndex == number, CurrentList.recordLength};
        for (const IndexPartDef& part : definition) {
            if (part.IsUsed())
                keys.parts.push_back(
                    {ListLayout.GetField(part.field).offset, keys.TotalWidth() + 1, part});
        }
        if (keys.TotalWidth() > 0)
            layouts.push_back(std::move(keys));
    }
    return layouts;
}

void OpenListIndexes() {
    CloseListIndexes();
    // On a full disk the list may still be looked at; each change asks for the mark again.
    std::ignore = StoreInUseMark();
    const bool emptied = std::exchange(State.madeAnew, false);
    for (KeyLayout& keys : ListKeyLayouts()) {
        Indexes[IndexCount].keys = std::move(keys);
        OpenOrCreateIndex(Indexes[IndexCount], emptied);
        ++IndexCount;
    }
}

void CloseListIndexes() {
    IndexCount = 0;
    for (ListIndex& index : Indexes)
        index.tree.CloseIndexFile();
}

int ListIndexCount() {
    return IndexCount;
}

ListIndex& ListIndexAt(int slot) {
    if (slot < 1 || slot > IndexCount)
        RaiseRuntimeError(RuntimeError::OutOfRange, Concat("the list has no index ", slot));
    return Indexes[slot - 1];
}

IndexKey BuildIndexKey(int slot) {
    return ListIndexAt(slot).keys.BuildIndexKey(RecordBuffer);
}

void SaveRecordKeys() {
    for (int slot = 1; slot <= IndexCount; ++slot)
        SavedKeys[slot - 1] = BuildIndexKey(slot);
}

bool LocateRecordInIndex(int slot, std::string_view key, RecordNumber record) {
    if (slot == 0)
        return false;
    KeyIndex& tree = ListIndexAt(slot).tree;
    const std::optional<IndexItem> item = tree.FindItemAtLeast(key, record);
    if (item && item->record == record && item->key == key.substr(0, tree.KeyLength()))
        return true;
    tree.ResetIndexPosition();
    return false;
}

}  // namespace lettrova
