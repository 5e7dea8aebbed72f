#include "maint/record_commands.h"

#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "datastore/status_file.h"
#include "entry/entry_checks.h"
#include "entry/form.h"
#include "fields/calculated_fields.h"
#include "fields/match_codes.h"

namespace lettrova::maint {

std::optional<FieldNumber> SaveCurrentRecord(Saving saving) {
    if (!CurrentList.skipCityCheck) {
        if (const std::optional<FieldNumber> refused = CheckCityState(CityCheck::BeforeSaving))
            return refused;
    }

    RebuildRecordMatchCodes();
    if (ListLayout.window.hasFormulas && !EvaluateRecordFormulas(CircularFormulas::Skip))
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
