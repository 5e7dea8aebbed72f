// Changing the open list's records. The record is always written before its keys: an index can be
// rebuilt from the records, but not the other way round.
#include <algorithm>

#include "console/dates.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "dialogue/message.h"
#include "texts/datastore.h"

namespace lettrova {

namespace {

// What the file held before the change that is being made.
Record Before;

// A number outside the list is as good as a free slot.
RecordState ReadBefore(RecordNumber number) {
    // Before is not filled in this case and still holds an earlier record, so callers must test
    // for Free before they build keys from it.
    if (number < 1 || number > ListFile.LastRecord())
        return RecordState::Free;
    ListFile.ReadStoreRecord(number, Before.bytes);
    return StateOf(Before);
}

// A dBase record carries the mark in its first byte, a native one in its prefix. Only the image in
// memory changes; the caller still has to write it.
void SetHidden(Record& record, bool hidden) {
    if (CurrentList.dbase)
        record.bytes.front() = hidden ? DbaseHidden : DbaseActive;
    else
        record.Prefix().status = hidden ? RecordPrefix::Hidden : RecordPrefix::Active;
}

void CountHidden(int change) {
    // Stops at 0, so a count that was already too low does not turn negative.
    CurrentList.hiddenCount = std::max(CurrentList.hiddenCount + change, 0);
}

// An index that refuses either of these did not match the records to begin with.
void InsertKey(int slot, const IndexKey& key, RecordNumber number) {
    if (!ListIndexAt(slot).tree.InsertIndexKey(key, number))
        MarkIndexesStale();
}

void RemoveKey(int slot, const IndexKey& key, RecordNumber number) {
    if (!ListIndexAt(slot).tree.RemoveIndexKey(key, number))
        MarkIndexesStale();
}

enum class KeyChange { Insert, Remove };

// The keys are built from the image passed in. Removing needs the record as it was stored,
// inserting needs it as it has just been written.
void UpdateRecordKeys(KeyChange change, const Record& record, RecordNumber number) {
    const auto update = change == KeyChange::Insert ? InsertKey : RemoveKey;
    for (int slot = 1; slot <= ListIndexCount(); ++slot)
        update(slot, ListIndexAt(slot).keys.BuildIndexKey(record), number);
}

}  // namespace

RecordState StateOf(const Record& record) {
    // A dBase record is never Free: any first byte but DbaseHidden counts as active.
    if (CurrentList.dbase)
        return record.bytes.front() == DbaseHidden ? RecordState::Hidden : RecordState::Active;
    if (record.Prefix().IsFree())
        return RecordState::Free;
    return record.Prefix().status == RecordPrefix::Hidden ? RecordState::Hidden
                                                          : RecordState::Active;
}

void ClearRecord(Record& record) {
    record.bytes.fill(' ');
    // A native prefix holds status and date values, not text, so the blanks must not stay in it.
    // Its length depends on whether the layout is date-stamped.
    if (!CurrentList.dbase)
        std::fill_n(record.bytes.begin(), PrefixLength(ListLayout.window.dateStamped), '\0');
}

// Changes RecordBuffer alone, so it has to come before the write that is to store it.
void StampRecord(LastAction action) {
    if (CurrentList.dbase || !ListLayout.window.dateStamped)
        return;
    RecordPrefix& prefix = RecordBuffer.Prefix();
    prefix.lastAction = action;
    prefix.changed = TodayPackedDate();
    // Later actions leave the added date as RecordBuffer has it.
    if (action == LastAction::Added)
        prefix.added = prefix.changed;
}

void ReadListRecord(RecordNumber number) {
    if (number == 0)
        ClearRecord(RecordBuffer);
    else
        ListFile.ReadStoreRecord(number, RecordBuffer.bytes);
    CurrentRecNo = number;
}

RecordNumber AddListRecord() {
    MarkListInUse();
    if (ListFile.IsFull()) {
        ShowMessage(Message::ListIsFull);
        return 0;
    }
    // The buffer may hold the image of a hidden record; a new one must be active, because its keys
    // go into the indexes.
    SetHidden(RecordBuffer, false);
    const RecordNumber number = ListFile.AddStoreRecord(RecordBuffer.bytes);
    UpdateRecordKeys(KeyChange::Insert, RecordBuffer, number);
    return number;
}

MovedKeys WriteChangedRecord(RecordNumber number) {
    MarkListInUse();
    MovedKeys moved;
    const RecordState state = ReadBefore(number);
    if (state == RecordState::Free)
        return moved;
    // The stored state wins over whatever mark RecordBuffer carries. Otherwise an edit could hide
    // or show a record without its keys and the hidden count following.
    SetHidden(RecordBuffer, state == RecordState::Hidden);
    ListFile.WriteStoreRecord(number, RecordBuffer.bytes);
    // A hidden record has no keys in the indexes, so there is nothing to move.
    if (state == RecordState::Hidden)
        return moved;

    for (int slot = 1; slot <= ListIndexCount(); ++slot) {
        const KeyLayout& keys = ListIndexAt(slot).keys;
        // Before supplies the key that the index holds now. If a change touches only the key of
        // slot 2, slot 1 is skipped and keeps its position, and slots[1] alone is set.
        const IndexKey before = keys.BuildIndexKey(Before);
        const IndexKey after = keys.BuildIndexKey(RecordBuffer);
        if (before.view() == after.view())
            continue;
        RemoveKey(slot, before, number);
        InsertKey(slot, after, number);
        moved.slots[slot - 1] = true;
    }
    return moved;
}

bool SetRecordHidden(bool hide, RecordNumber number) {
    MarkListInUse();
    // Hiding needs a stored active record and showing a stored hidden one. A free slot, a number
    // outside the list or a record already in the wanted state returns false before anything is
    // written or counted.
    if (ReadBefore(number) != (hide ? RecordState::Active : RecordState::Hidden))
        return false;
    SetHidden(RecordBuffer, hide);
    StampRecord(hide ? LastAction::Hidden : LastAction::Changed);
    // The whole buffer is written, so other edits in it are stored too.
    ListFile.WriteStoreRecord(number, RecordBuffer.bytes);
    CountHidden(hide ? 1 : -1);
    // Hiding removes the keys of the stored image, as those are what the indexes hold. Showing
    // inserts the keys of the image just written.
    if (hide)
        UpdateRecordKeys(KeyChange::Remove, Before, number);
    else
        UpdateRecordKeys(KeyChange::Insert, RecordBuffer, number);
    return true;
}

void DeleteListRecord(RecordNumber number) {
    MarkListInUse();
    // Read before the slot is freed, since the keys to remove are built from this image.
    const RecordState state = ReadBefore(number);
    if (state == RecordState::Free)
        return;
    ListFile.FreeStoreRecord(number);
    if (state == RecordState::Active)
        UpdateRecordKeys(KeyChange::Remove, Before, number);

    // All that a dBase file can do with a record is hide it.
    const bool wasHidden = state == RecordState::Hidden;
    const bool isHidden = CurrentList.dbase;
    // The difference of the two flags is the change: -1 for a hidden native record, 0 for an
    // active one, +1 for an active dBase record and 0 for one already hidden.
    CountHidden(isHidden - wasHidden);
}

}  // namespace lettrova
