// The menus of the global tools.
#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "entry/field_editor.h"
#include "maint/tools/tool_run.h"
#include "maint/tools/tools.h"
#include "select/selection.h"

namespace lettrova::maint {

namespace {

void ModifyAllSelected() {
    ClearIndicatorArea();
    if (!AskForSelection())
        return;
    ReplaceValuesScreen();
    ClearSelection();
}

void RunModifyTools() {
    enum { Modify = 1, Filter, Translate, CheckZips, Dates };
    HelpContext = "MODIFY TOOLS";
    switch (ChooseLetteredItem("Modify Utilities",
                               {"Modify All Selected", "Filter Selected", "Translate Selected",
                                "Check Zip Codes", "DA/YR/MO to MO/DA/YR"},
                               22)) {
        case Modify: ModifyAllSelected(); break;
        case Filter: FilterSelected(); break;
        case Translate: TranslateSelected(); break;
        case CheckZips: CheckZipCodes(); break;
        case Dates: ConvertDates(); break;
        default: break;
    }
}

}  // namespace

void RunGlobalTools() {
    enum { Duplicates = 1, Hiding, Modifying };
    // Every one of them changes records.
    if (!ClaimListForChanges())
        return;
    const ScopedValue skipCityCheck(CurrentList.skipCityCheck, true);
    HelpContext = "GLOBAL TOOLS";
    switch (ChooseLetteredItem("Global Functions",
                               {"Auto-Dupe Removal", "Hide/Delete Utilities", "Modify Utilities"},
                               21, Modifying)) {
        case Duplicates: AutoDupRemoval(); break;
        case Hiding: RunHideTools(); break;
        case Modifying: RunModifyTools(); break;
        default: break;
    }
}

}  // namespace lettrova::maint
