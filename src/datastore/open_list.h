// The open list: its data file, its indexes and the current record.
//
// Records are changed only through the routines here, which keep one promise: each index holds
// exactly the keys of the active records.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "datastore/directory_records.h"
#include "datastore/key_index.h"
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

// Opens CurrentList's data file as ListFile; a native file that is missing or empty is made. False,
// after telling the operator, when a dBase file is missing or another program holds the list.
// However the program ends, the file and the indexes are closed properly.
bool OpenListFile();

// Closes the indexes and the data file, after bringing CurrentList's counts up to date.
void CloseListFiles();

void FlushListFiles();

// Copies the numbers of records in use and free into CurrentList.
void UpdateListCounts();

// --- Indexes

struct KeyPart {
    int offset = 0;    // of the field in the record, from 1
    int position = 0;  // in the key as it is typed, from 1
    IndexPartDef definition;
};

// How the keys of one index are made.
struct KeyLayout {
    int indexNumber = 0;  // its place in the list's IndexDef, and the digit of its file name
    std::vector<KeyPart> parts;
    bool zipIndex = false;

    int TotalWidth() const;
    int IndexKeyLength() const;  // less than the width when a part is sounds-like

    IndexKey BuildIndexKey(const Record& record) const;

    // The key for a text typed as wide as TotalWidth, built the way the stored keys are.
    IndexKey ConvertFindKey(std::string_view typed) const;
};

// One for each index that CurrentList defines on ListLayout.
std::vector<KeyLayout> ListKeyLayouts();

struct ListIndex {
    KeyLayout keys;
    KeyIndex tree;
};

// A missing index file is made empty.
void OpenListIndexes();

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

// "123 N. Main St" becomes "MAIN ST N     123", in the same length.
void BuildStreetIndexKey(std::string& text);

// --- Records

enum class RecordState { Active, Hidden, Free };
RecordState StateOf(const Record& record);

inline bool IsRecordHidden() {
    return StateOf(RecordBuffer) == RecordState::Hidden;
}

// Blanks, with the prefix of an active record.
void ClearRecord(Record& record);

// Notes an action and today's date in RecordBuffer. Does nothing unless the layout is date-stamped.
void StampRecord(LastAction action);

// Reads a record into RecordBuffer and makes it CurrentRecNo.
void ReadListRecord(RecordNumber number);

// Adds RecordBuffer and its keys. 0, after telling the operator, when the list is full.
RecordNumber AddListRecord();

// The slots whose key a change has moved; their positions are lost.
struct MovedKeys {
    std::array<bool, MaxIndexes> slots{};
    bool Has(int slot) const { return slot >= 1 && slots[slot - 1]; }
};

// Writes RecordBuffer over a record, and moves the keys that differ from those of the record as it
// was stored. A free slot is left alone.
MovedKeys WriteChangedRecord(RecordNumber number);

// Hides or shows the record whose image is in RecordBuffer. False when there was nothing to do.
bool SetRecordHidden(bool hide, RecordNumber number);

// Frees a native record, with its keys and its place in the hidden count.
void DeleteListRecord(RecordNumber number);

}  // namespace lettrova
