/*
 * Carries out the less frequent commands, whether picked from the options menu or called by hot
 * key. RunOptionsMenu turns the chosen line into an Option and RunOption runs it with RecordBuffer
 * preserved. RunCommand does the work or passes it on, sending commands that need records through
 * one check for an empty list. Commands that belong to another program only set
 * Session.nextProgram, which ends the main loop once control is back there.
 */
#include "maint/options_menu.h"

#include <tuple>

#include "batch/script.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/hand_off.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "entry/record_screen.h"
#include "fields/formula_screens.h"
#include "fields/match_code_editor.h"
#include "fields/match_codes.h"
#include "maint/alt_keys.h"
#include "maint/browse.h"
#include "maint/session.h"
#include "maint/tools/galley.h"
#include "maint/tools/tools.h"
#include "print/forms.h"
#include "print/labels.h"
#include "print/repeats.h"
#include "select/selection.h"
#include "texts/options.h"

namespace lettrova::maint {

namespace {

// A running script must first save the line at which it resumes; if that fails, nothing is handed
// over. A refused hand-over returns an operator to the menu but ends a script with an error.
void HandOverToRebuild() {
    if (BatchRunning && !SaveResumeLine())
        return;
    if (CanHandOffTo(RebuildProgram))
        Session.nextProgram = RebuildProgram;
    else if (BatchRunning)  // what follows in the script was to come after the rebuild
        EndBatchScript(BatchEnd::Error, "The Command Was Refused");
}

// The differences between the label and the form, as this menu sees them.
struct Printable {
    std::string_view name;
    std::string_view designer;
    int sequenceWidth;
    std::string (*sequence)();
    void (*setSequence)(std::string_view);
};

constexpr Printable Label{"Label", LabelDesignerProgram, 7, LabelSequence, SetLabelSequence};
constexpr Printable Form{"Form", FormDesignerProgram, 9, FormSequence, SetFormSequence};

void ChangeDesignOrSequence(const Printable& what) {
    // Numbered from 1 to match the lines of the choice below.
    enum { Sequence = 1, Design };
    std::string sequence = what.sequence();
    // Without a sequence number there is only the design to change, so the question is skipped.
    int choice = Design;
    if (!sequence.empty()) {
        HelpContext = "CHANGE FORM";
        const std::string first = Concat("Change ", what.name, " Sequence #");
        choice =
            ChooseLetteredItem("Select Option", {first, Concat("Change ", what.name, " Design")},
                               Length(first), Design);
    }

    if (choice == Design) {
        // The header that the try writes must already name the way back.
        const auto caller = Directory.returnProgram;
        Directory.returnProgram = MaintenanceProgram;
        // CanHandOffTo is the try that writes the header, so returnProgram is set before it. After
        // a refusal the earlier value goes back.
        if (CanHandOffTo(what.designer))
            Session.nextProgram = what.designer;
        else
            Directory.returnProgram = caller;
    } else if (choice == Sequence) {
        // The default goes into a field for digits only, so blanks in the stored number are taken
        // out. Cancelling the prompt leaves the sequence as it was.
        RemoveBlanks(sequence);
        if (const std::optional<std::string> answer =
                PromptText({.prompt = "Enter Starting Sequence #",
                            .width = what.sequenceWidth,
                            .defaultText = sequence,
                            .fieldClass = FieldClass::Digits,
                            .helpName = "SEQUENCE NUMBER"}))
            what.setSequence(*answer);
    }
}

void RunDuplicateReport() {
    enum { ToScreen = 1, ToPrinter };
    // The result is the line chosen, 1 or 2; any other value runs no report.
    const int destination = ChooseFromScreen(SystemScreen::ReportDestination);
    if (destination == ToScreen)
        RunDuplicateReportOnScreen();
    else if (destination == ToPrinter)
        RunDuplicateReportOnPrinter();
}

// The options that have no meaning on an empty list.
void RunCommandOnRecords(Option option) {
    // Checked once here, so the commands below can count on at least one record.
    if (!ListHasRecords())
        return;
    switch (option) {
        case Option::DuplicateReport: RunDuplicateReport(); break;
        case Option::Browse: RunBrowse(); break;
        case Option::SearchAndReplace: SearchAndReplace(Searching::AndReplacing); break;
        case Option::Search: SearchAndReplace(Searching::Only); break;
        case Option::UpdateFields: RunFieldUpdates(); break;
        default: break;
    }
}

void Toggle(Flag& flag) {
    flag = !flag;
}

void RunCommand(Option option) {
    switch (option) {
        case Option::SkipFields: SelectFieldsToSkip(); break;
        case Option::Reindex: HandOverToRebuild(); break;
        case Option::DuplicateReport:
        case Option::Browse:
        case Option::SearchAndReplace:
        case Option::Search:
        case Option::UpdateFields: RunCommandOnRecords(option); break;
        case Option::Galley: ToggleGalleyReport(); break;
        case Option::GlobalTools: RunGlobalTools(); break;
        case Option::AltKeys:
            // Done before the key editor opens, not after it.
            ClearIndicatorArea();
            RunAltKeyEditor();
            break;
        case Option::CityCheck: Toggle(CurrentList.skipCityCheck); break;
        case Option::Label: ChangeDesignOrSequence(Label); break;
        case Option::Form: ChangeDesignOrSequence(Form); break;
        case Option::PrintForm:
            if (HasCurrentRecord())
                PrintUserForm();
            break;
        case Option::RepeatItem: ChooseRepeatItem(); break;
        case Option::Formulas:
            // A list without formulas gets a beep in place of the screen.
            ListLayout.window.hasFormulas ? FormulaEntryScreen() : ErrorBeep();
            break;
        // The dialogue's result makes no difference here, as the selection itself is what counts.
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

// The copy of RecordBuffer goes back when the function returns, so a command may load other
// records while it works. FieldRingWrapped is cleared so that nothing a command left in it reaches
// the next edit.
void RunOption(Option option) {
    const ScopedValue record(RecordBuffer);
    RunCommand(option);
    FieldRingWrapped = false;
}

}  // namespace lettrova::maint
