// The open list: its data file, its indexes and the current record.
//
// Records are changed only through the routines here, which keep one promise: each index holds
// exactly the keys of the active records.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "datastore/directory_records.h"
#include "datastore/key_index.h"
#include "datastore/key_layout.h"
#include "datastore/record_store.h"

namespace lettrova {

extern RecordStore ListFile;

inline Record RecordBuffer;
inline RecordNumber CurrentRecNo = 0;

// The record saved last, which repeated and copied values come from.
inline Record PreviousRecord;
inline RecordNumber PreviousRecNo = 0;

// Start-up of the dialogue library, the store and the list directory, in that order.
void InitDataStore(int cachePages = StandardCachePages);

// Opens CurrentList's data file as ListFile; a native file that is missing or empty is made, the
// entry's counts are set to nothing, and the next OpenListIndexes empties the indexes to match.
// False, after telling the operator, when it cannot be opened or another program holds the list.
// However the program ends, the file and the indexes are closed properly.
bool OpenListFile();

// Closes the indexes and the data file, after bringing CurrentList's counts up to date. If the
// list was marked in use, CurrentList is written to the directory. Harmless when nothing is open.
void CloseListFiles();

void FlushListFiles();

// Copies the numbers of records in use and free into CurrentList.
void UpdateListCounts();

// --- The in-use mark
//
// A list is marked in the directory from OpenListIndexes to CloseListFiles. The mark stays, and so
// means stale indexes to the next program, after a kill, after a data-access error, and whenever
// the indexes are known to be stale. Only a rebuild ends that.

// For a program that works on the list without opening its indexes. Every change to a record
// marks the list first, if OpenListIndexes could not.
void MarkListInUse();

// On a full disk the list opens unmarked, to be looked at. A command that changes it asks this
// first: false, after the disk-space message, while the mark still cannot be stored.
bool ClaimListForChanges();

// The open list was found marked, an index file was missing, or a key was not where it belonged.
bool IndexesAreStale();

// Tells the operator to rebuild, if they are.
void WarnOfStaleIndexes();

// Bracket a job that replaces index files, so that the mark stays if it is cut short. The second
// vouches for every index.
void MarkIndexesStale();
void MarkIndexesRebuilt();

// --- Indexes

// One for each index that CurrentList defines on ListLayout.
std::vector<KeyLayout> ListKeyLayouts();

struct ListIndex {
    KeyLayout keys;
    KeyIndex tree;
};

// Marks the list in use; whoever changes records calls it first. A missing index file is made
// empty.
void OpenListIndexes();
void CloseListIndexes();

// The open indexes fill slots 1 to ListIndexCount.
int ListIndexCount();
ListIndex& ListIndexAt(int slot);

// RecordBuffer's key.
IndexKey BuildIndexKey(int slot);

// The keys that the current record had when SaveRecordKeys was called; SavedKeys[slot - 1].
inline std::array<IndexKey, MaxIndexes> SavedKeys;
void SaveRecordKeys();

// Puts an index's position on one record.
bool LocateRecordInIndex(int slot, std::string_view key, RecordNumber record);

// --- Records

enum class RecordState { Active, Hidden, Free };
RecordState StateOf(const Record& record);

inline bool IsRecordHidden() {
    return StateOf(RecordBuffer) == RecordState::Hidden;
}

// Blanks, with the prefix of an active record.
void ClearRecord(Record& record);

// Notes an action and today's date in RecordBuffer. Does nothing unless the layout is date-stamped.
// Adding and changing leave this to their callers.
void StampRecord(LastAction action);

// Reads a record into RecordBuffer and makes it CurrentRecNo. Number 0 gives a cleared record.
void ReadListRecord(RecordNumber number);

// Adds RecordBuffer and its keys. 0, after telling the operator, when the list is full.
RecordNumber AddListRecord();

// The slots whose key a change has moved; their positions are lost.
struct MovedKeys {
    std::array<bool, MaxIndexes> slots{};
    bool Has(int slot) const { return slot >= 1 && slots[slot - 1]; }
};

// Writes RecordBuffer over a record, and moves the keys that differ from those of the record as it
// was stored. The record stays as active or hidden as it was; a free slot is left alone.
MovedKeys WriteChangedRecord(RecordNumber number);

// Hides or shows the record whose image is in RecordBuffer. False when there was nothing to do.
bool SetRecordHidden(bool hide, RecordNumber number);

// Frees a native record, with its keys and its place in the hidden count.
void DeleteListRecord(RecordNumber number);

}  // namespace lettrova
