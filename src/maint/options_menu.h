// The less frequent commands, behind F8 of the main menu.
#pragma once

namespace lettrova::maint {

// In the order of the menu's lines, which scripts count by.
enum class Option {
    None,
    SkipFields,
    Reindex,
    DuplicateReport,
    Browse,
    AltKeys,
    Galley,
    SearchAndReplace,
    Search,
    CityCheck,
    Label,
    Form,
    PrintForm,
    Formulas,
    UpdateFields,
    Selection,
    GlobalTools,
    RepeatItem,
    ZipAtEntry,
    MatchCodes,
};

void RunOptionsMenu();

// RecordBuffer stays as it is.
void RunOption(Option option);

}  // namespace lettrova::maint
