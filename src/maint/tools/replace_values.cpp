// Copying the fields of a template into every selected record.
#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_pass.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "entry/form.h"
#include "entry/record_screen.h"
#include "maint/tools/record_template.h"
#include "maint/tools/tool_run.h"
#include "maint/tools/tools.h"
#include "select/selection.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

constexpr std::string_view JobTitle = "Search & Replace";

void ShowCounts(RecordNumber selected, RecordNumber bypassed) {
    constexpr int Width = 10;
    WriteVideoText({1, StatusRow}, {Black, Green},
                   PadRight(Concat("Rec #", FormatLongCommas(selected, Width), " of ",
                                   FormatLongCommas(ListFile.LastRecord(), Width), " (",
                                   FormatLongCommas(bypassed, Width), " Bypassed)"),
                            ScreenColumns));
}

// Nothing when the operator gives the run up.
std::optional<bool> AskWhetherToVerify() {
    // A missing answer alone does not end the run: the question comes back until it is answered or
    // the cancelling is confirmed.
    while (true) {
        const std::optional<bool> verify = PromptYesNo("Verify Each Record?", "VERIFY SEARCH");
        if (verify || AskYesNo(Message::ConfirmCancel, JobTitle))
            return verify;
    }
}

// Yes lets the record be stamped, No passes it over and the run goes on, and no answer also sets
// CancelRequested to give the run up.
bool OperatorAgrees() {
    ShowRecord();
    const std::optional<bool> answer = PromptYesNo("Replace Values in Displayed Name?", "REPLACE");
    CancelRequested = !answer;
    return answer.value_or(false);
}

void ReplaceValuesRun(const RecordTemplate& values) {
    ShowCounts(0, 0);
    const std::optional<bool> verify = AskWhetherToVerify();
    if (!verify)
        return;
    if (*verify)
        WriteVideoText({1, PromptRow}, {Black, Magenta}, BlankString(ScreenColumns));
    else
        SwitchKeyBar(Menu::Scan);

    // Declared before the pass, whose display reads it by reference. It counts the records that
    // pass the selection, agreed to or not, so a refused one is in both figures: of 10 records, 4
    // selected with 1 of them refused show as 4 and 7 bypassed.
    RecordNumber selected = 0;
    ListPass pass(
        {.title = JobTitle,
         .window = PassWindow::None,
         .showCounts =
             [&selected](const PassCounts& counts) { ShowCounts(selected, counts.bypassed); },
         .writes = PassWrites::Most});
    for ([[maybe_unused]] const RecordNumber number : pass) {
        // Tested before the question, so that the operator is asked only about selected records.
        if (!RecordPassesSelection()) {
            pass.Bypass();
            continue;
        }
        ++selected;
        if (!*verify || OperatorAgrees())
            StampCurrentRecord(values);
        else
            pass.Bypass();
    }
}

}  // namespace

void ReplaceValuesScreen() {
    // Clears an old cancel before the entry starts and, when the screen ends, returns to the
    // record that was current.
    const ToolRun run;
    const RecordTemplate values = EnterTemplate({.title = "Replace Values",
                                                 .helpContext = "REPLACE VALUES",
                                                 .editing = {White, Black},
                                                 .marked = Red,
                                                 .matchCodesToo = true});
    // Empty after an abandoned entry, and also after F2 with no field marked.
    if (!values.IsEmpty())
        ReplaceValuesRun(values);
    // Also when nothing was run, so that the operator sees how the entry ended.
    ShowPrompt("Press any key to continue");
    WaitForAnyKey();
    ShowListLine();
}

}  // namespace lettrova::maint
