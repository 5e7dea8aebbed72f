/*
 * Moves from record to record, by number for slot 0 or else by the keys of an index. Step does the
 * moving: it takes the place of the current record, has NextPlace look up the neighbour and reads
 * that record. ShowNextVisibleRecord repeats the step until a record meets the criteria, and turns
 * round once at the end of the list. Session carries the index, the direction and the place from
 * one command to the next.
 */
#include "maint/stepping.h"

#include <algorithm>

#include "console/key_reader.h"
#include "datastore/open_list.h"
#include "dialogue/message.h"
#include "entry/record_screen.h"
#include "maint/session.h"
#include "select/selection.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

// Record numbers run from 1, and the key stays empty because slot 0 has none. In an empty list no
// number is in range, so there is no place.
std::optional<IndexItem> PlaceByNumber(RecordNumber number) {
    if (number < 1 || number > ListFile.LastRecord())
        return std::nullopt;
    return IndexItem{{}, number};
}

Direction Opposite(Direction direction) {
    return direction == Direction::Forward ? Direction::Backward : Direction::Forward;
}

bool Step(Direction direction) {
    const int slot = Session.currentIndex;
    // The remembered place counts only while it belongs to the current record. Otherwise the key
    // is built from the record itself. When there is no next place, nothing is changed.
    const IndexItem from =
        Session.place && Session.place->record == CurrentRecNo
            ? *Session.place
            : IndexItem{slot > 0 ? BuildIndexKey(slot) : IndexKey(), CurrentRecNo};
    const std::optional<IndexItem> next = NextPlace(slot, from, direction);
    if (!next)
        return false;
    // In an index that is out of date, the record may no longer have this key.
    Session.place = next;
    ReadListRecord(next->record);
    return true;
}

void NoteEndOfList() {
    // Read before the direction is turned round, since the message names the end that was reached.
    const bool forward = Session.direction == Direction::Forward;
    Session.pendingMessage = forward ? Message::EndOfList : Message::StartOfList;
    Session.direction = Opposite(Session.direction);
}

// False when the list ends first.
bool WalkToVisibleRecord() {
    constexpr Milliseconds Patience{250};
    const Milliseconds start = Uptime();
    // The current record is tested before the first step, so a visible one is not left. Stopping
    // the search also gives true, with the record it had reached.
    while (!RecordMeetsCriteria()) {
        if (!Step(Session.direction))
            return false;
        ShowRecordNumber(CurrentRecNo);
        // A key typed ahead is no protest against a walk that is over in a moment.
        if (Uptime() - start > Patience && IsKeyWaiting() && AskYesNo(Message::StopSearching))
            break;
    }
    return true;
}

}  // namespace

std::optional<IndexItem> FirstPlace(int slot, Direction direction) {
    const bool forward = direction == Direction::Forward;
    if (slot == 0)
        return PlaceByNumber(forward ? 1 : ListFile.LastRecord());
    KeyIndex& index = ListIndexAt(slot).tree;
    // From the reset position, a step forward gives the first key and a step back the last.
    index.ResetIndexPosition();
    return forward ? index.NextIndexKey() : index.PreviousIndexKey();
}

std::optional<IndexItem> NextPlace(int slot, const IndexItem& from, Direction direction) {
    const bool forward = direction == Direction::Forward;
    if (slot == 0)
        return PlaceByNumber(from.record + (forward ? 1 : -1));
    KeyIndex& index = ListIndexAt(slot).tree;
    // Forward from key K, record 12, the search is for K and 13, which passes over the item
    // itself. Backward it is for K and 12, and the item before the one found is taken. Neither
    // needs the old item to be there still.
    const std::optional<IndexItem> item =
        index.FindItemAtLeast(from.key, from.record + (forward ? 1 : 0));
    return forward ? item : index.PreviousIndexKey();
}

void GoToRecord(RecordNumber number) {
    CurrentRecNo = number;
    // Without this, a changed record would be stepped on from its former key.
    Session.place.reset();
}

void GoToPlace(const IndexItem& place) {
    ReadListRecord(place.record);
    Session.place.reset();
}

void GoToFirstRecord(Direction direction) {
    Session.direction = direction;
    if (const std::optional<IndexItem> first = FirstPlace(Session.currentIndex, direction))
        GoToPlace(*first);
}

void StepRecord(Direction direction) {
    // Remembered so that ShowNextVisibleRecord goes on the same way when the new record is not to
    // be shown.
    Session.direction = direction;
    if (!Step(direction))
        NoteEndOfList();
}

void ShowNextVisibleRecord() {
    // At either end of the number order only one direction has records left, so it is chosen
    // before the walk.
    if (Session.currentIndex == 0 && CurrentRecNo >= ListFile.LastRecord())
        Session.direction = Direction::Backward;
    else if (Session.currentIndex == 0 && CurrentRecNo <= 1)
        Session.direction = Direction::Forward;

    // The list must have a record, since std::clamp needs a lower bound that is not above the
    // upper.
    ReadListRecord(std::clamp(CurrentRecNo, 1, ListFile.LastRecord()));
    if (!WalkToVisibleRecord()) {
        NoteEndOfList();
        // NoteEndOfList has turned the direction, so this walk goes back past the records already
        // tried and on beyond the starting point.
        WalkToVisibleRecord();
    }
}

}  // namespace lettrova::maint
