#include "maint/stepping.h"

#include <algorithm>

#include "console/key_reader.h"
#include "datastore/open_list.h"
#include "dialogue/message.h"
#include "entry/record_screen.h"
#include "maint/session.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

Direction Opposite(Direction direction) {
    return direction == Direction::Forward ? Direction::Backward : Direction::Forward;
}

bool IsRecordVisible() {
    const RecordState state = StateOf(RecordBuffer);
    return state == RecordState::Active || (state == RecordState::Hidden && IncludeHiddenRecords);
}

std::optional<RecordNumber> NeighbourByNumber(Direction direction) {
    const RecordNumber next = CurrentRecNo + (direction == Direction::Forward ? 1 : -1);
    return next >= 1 && next <= ListFile.LastRecord() ? std::optional(next) : std::nullopt;
}

// The place is looked up afresh for every step, so no change to the index can lose it.
std::optional<RecordNumber> NeighbourInIndex(Direction direction) {
    const IndexItem from = Session.place && Session.place->record == CurrentRecNo
                               ? *Session.place
                               : IndexItem{BuildIndexKey(Session.currentIndex), CurrentRecNo};
    KeyIndex& index = ListIndexAt(Session.currentIndex).tree;
    const bool forward = direction == Direction::Forward;

    std::optional<IndexItem> item =
        index.FindItemAtLeast(from.key, from.record + (forward ? 1 : 0));
    if (!forward)
        item = index.PreviousIndexKey();
    if (!item)
        return std::nullopt;
    // In an index that is out of date, the record may no longer have this key.
    Session.place = item;
    return item->record;
}

bool Step(Direction direction) {
    const std::optional<RecordNumber> next =
        Session.currentIndex > 0 ? NeighbourInIndex(direction) : NeighbourByNumber(direction);
    CurrentRecNo = next.value_or(CurrentRecNo);
    return next.has_value();
}

void NoteEndOfList() {
    const bool forward = Session.direction == Direction::Forward;
    Session.pendingMessage = forward ? Message::EndOfList : Message::StartOfList;
    Session.direction = Opposite(Session.direction);
}

void ReadCurrentRecord() {
    ReadListRecord(std::clamp(CurrentRecNo, 1, ListFile.LastRecord()));
    ShowRecordNumber(CurrentRecNo);
}

// False when the list ends first.
bool WalkToVisibleRecord() {
    constexpr Milliseconds Patience{250};
    const Milliseconds start = Uptime();
    for (ReadCurrentRecord(); !IsRecordVisible(); ReadCurrentRecord()) {
        if (!Step(Session.direction))
            return false;
        // A key typed ahead is no protest against a walk that is over in a moment.
        if (Uptime() - start > Patience && IsKeyWaiting() && AskYesNo(Message::StopSearching)) {
            ReadCurrentRecord();
            break;
        }
    }
    return true;
}

}  // namespace

void GoToRecord(RecordNumber number) {
    CurrentRecNo = number;
    Session.place.reset();
}

void GoToFirstRecord(Direction direction) {
    const bool forward = direction == Direction::Forward;
    Session.direction = direction;
    if (Session.currentIndex == 0)
        return GoToRecord(forward ? 1 : ListFile.LastRecord());

    KeyIndex& index = ListIndexAt(Session.currentIndex).tree;
    index.ResetIndexPosition();
    if (const std::optional<IndexItem> item =
            forward ? index.NextIndexKey() : index.PreviousIndexKey())
        GoToRecord(item->record);
}

void StepRecord(Direction direction) {
    Session.direction = direction;
    if (!Step(direction))
        NoteEndOfList();
}

void ShowNextVisibleRecord() {
    if (Session.currentIndex == 0 && CurrentRecNo >= ListFile.LastRecord())
        Session.direction = Direction::Backward;
    else if (Session.currentIndex == 0 && CurrentRecNo <= 1)
        Session.direction = Direction::Forward;

    if (!WalkToVisibleRecord()) {
        NoteEndOfList();
        WalkToVisibleRecord();
    }
}

}  // namespace lettrova::maint
