#include "maint/record_commands.h"

#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "datastore/status_file.h"
#include "dialogue/message.h"
#include "entry/entry_checks.h"
#include "entry/form.h"
#include "fields/calculated_fields.h"
#include "fields/match_codes.h"
#include "print/forms.h"
#include "print/labels.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

// False when the operator wants to go back to the record.
bool WorkOutFormulas() {
    if (!Directory.printOnEntry)
        return EvaluateRecordFormulas(CircularFormulas::Skip);

    const Answer answer = ShowMessage(Message::PrintOnEntry);
    if (answer.IsYes()) {
        EvaluateRecordFormulas(CircularFormulas::Include);
        PrintLabel();
        PrintUserForm();
        ClearNumericFields();
    }
    return !answer.f10;
}

}  // namespace

std::optional<FieldNumber> SaveCurrentRecord(Saving saving) {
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
        if (added == 0)
            return FirstInputField(ListLayout);
        CurrentRecNo = added;
        ++SessionTotals.added;
    } else {
        StampRecord(LastAction::Changed);
        WriteChangedRecord(CurrentRecNo);
        ++SessionTotals.changed;
    }
    PreviousRecord = RecordBuffer;
    PreviousRecNo = CurrentRecNo;
    return std::nullopt;
}

bool HideCurrentRecord(bool hide) {
    if (!SetRecordHidden(hide, CurrentRecNo))
        return false;
    ++(hide ? SessionTotals.hidden : SessionTotals.changed);
    return true;
}

void DeleteCurrentRecord() {
    ++SessionTotals.deleted;
    DeleteListRecord(CurrentRecNo);
}

}  // namespace lettrova::maint
