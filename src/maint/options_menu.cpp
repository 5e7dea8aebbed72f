#include "maint/options_menu.h"

#include <tuple>

#include "batch/script.h"
#include "console/key_reader.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "dialogue/choice.h"
#include "dialogue/key_bar.h"
#include "entry/field_editor.h"
#include "entry/record_screen.h"
#include "fields/formula_screens.h"
#include "fields/match_code_editor.h"
#include "fields/match_codes.h"
#include "maint/alt_keys.h"
#include "maint/browse.h"
#include "maint/session.h"
#include "select/selection.h"
#include "texts/options.h"

namespace lettrova::maint {

namespace {

void HandOverToRebuild() {
    if (!BatchRunning || SaveResumeLine())
        Session.nextProgram = RebuildProgram;
}

void Toggle(Flag& flag) {
    flag = !flag;
}

void RunCommand(Option option) {
    switch (option) {
        case Option::SkipFields: SelectFieldsToSkip(); break;
        case Option::Reindex: HandOverToRebuild(); break;
        case Option::Browse:
            if (ListHasRecords())
                RunBrowse();
            break;
        case Option::AltKeys:
            ClearIndicatorArea();
            RunAltKeyEditor();
            break;
        case Option::CityCheck: Toggle(CurrentList.skipCityCheck); break;
        case Option::Formulas:
            ListLayout.window.hasFormulas ? FormulaEntryScreen() : ErrorBeep();
            break;
        case Option::Selection: std::ignore = RunSelectionDialog(); break;
        case Option::ZipAtEntry: Toggle(CurrentList.checkZipAtEntry); break;
        case Option::MatchCodes:
            LayoutHasFieldType(FieldType::MatchCode) ? SelectMatchCodeField() : ErrorBeep();
            break;
        default: break;
    }
}

}  // namespace

void RunOptionsMenu() {
    const int line = [] {
        const ScopedKeyBar keyBar;
        return ChooseFromScreen(SystemScreen::Options);
    }();
    RunOption(static_cast<Option>(line));
}

void RunOption(Option option) {
    const ScopedValue record(RecordBuffer);
    RunCommand(option);
    FieldRingWrapped = false;
}

}  // namespace lettrova::maint
