/*
 * Saves, hides or deletes the record in RecordBuffer, counts the act in SessionTotals and notes it
 * in the galley. A save goes through its checks first, then has its match codes and formulas
 * worked out, and only then reaches the disk. A refusal on the way returns the field at which the
 * edit resumes, so callers take an empty result as success.
 */
#include "maint/record_commands.h"

#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "datastore/status_file.h"
#include "dialogue/message.h"
#include "entry/entry_checks.h"
#include "entry/form.h"
#include "entry/record_screen.h"
#include "fields/calculated_fields.h"
#include "fields/match_codes.h"
#include "maint/tools/galley.h"
#include "print/forms.h"
#include "print/labels.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

// False when the operator wants to go back to the record.
bool WorkOutFormulas() {
    if (!Directory.printOnEntry)
        return EvaluateRecordFormulas(CircularFormulas::Skip);

    // Yes works out the circular formulas too, prints and clears the numeric fields before the
    // save. No goes on to the save with no formula worked out here, and F10 refuses it.
    const Answer answer = ShowMessage(Message::PrintOnEntry);
    if (answer.IsYes()) {
        EvaluateRecordFormulas(CircularFormulas::Include);
        PrintLabel();
        PrintUserForm();
        ClearNumericFields();
    }
    return !answer.f10;
}

// The record is written first, since the printer may keep the operator waiting.
void SaveChange() {
    std::optional<Record> old;
    // The old text is on the disk only until WriteChangedRecord replaces it, so the galley's copy
    // has to be read before that.
    if (GalleyOn)
        ListFile.ReadStoreRecord(CurrentRecNo, old.emplace().bytes);
    StampRecord(LastAction::Changed);
    WriteChangedRecord(CurrentRecNo);
    ++SessionTotals.changed;
    if (old) {
        NoteInGalley("OLD", *old);
        NoteInGalley("NEW");
    }
}

}  // namespace

std::optional<FieldNumber> SaveCurrentRecord(Saving saving) {
    if (!ClaimListForChanges())
        return FirstInputField(ListLayout);
    if (!CurrentList.skipCityCheck) {
        if (const std::optional<FieldNumber> refused = CheckCityState(CityCheck::BeforeSaving))
            return refused;
    }

    RebuildRecordMatchCodes();
    if (ListLayout.window.hasFormulas && !WorkOutFormulas())
        return FirstInputField(ListLayout);

    if (saving == Saving::NewRecord) {
        StampRecord(LastAction::Added);
        const RecordNumber added = AddListRecord();
        // Record number 0 means that nothing was added; CurrentRecNo then keeps the number that
        // was offered.
        if (added == 0)
            return FirstInputField(ListLayout);
        CurrentRecNo = added;
        ++SessionTotals.added;
        NoteInGalley("Add");
    } else {
        SaveChange();
    }
    // The saved record becomes the source from which the next edit fills its repeat fields.
    PreviousRecord = RecordBuffer;
    PreviousRecNo = CurrentRecNo;
    return std::nullopt;
}

bool HideCurrentRecord(bool hide) {
    if (!ClaimListForChanges() || !SetRecordHidden(hide, CurrentRecNo))
        return false;
    // Bringing a record back counts as a change, not as a hiding.
    ++(hide ? SessionTotals.hidden : SessionTotals.changed);
    NoteInGalley(hide ? "HID" : "MOD");
    return true;
}

void DeleteCurrentRecord() {
    ++SessionTotals.deleted;
    DeleteListRecord(CurrentRecNo);
    NoteInGalley("DEL");
}

}  // namespace lettrova::maint
