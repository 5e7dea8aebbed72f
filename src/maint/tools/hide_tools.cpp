// Hiding, unhiding and deleting records in bulk.
#include <string>
#include <vector>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/text_file.h"
#include "datastore/list_directory.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "entry/record_screen.h"
#include "maint/record_commands.h"
#include "maint/tools/galley.h"
#include "maint/tools/tool_run.h"
#include "maint/tools/tools.h"
#include "select/selection.h"
#include "texts/common.h"
#include "texts/tools.h"

namespace lettrova::maint {

namespace {

constexpr int LongestNumberWord = 13;

enum class Hiding { Selected, Unselected, UndoSelected };

void HideBySelection(Hiding what) {
    if (!AskForSelection())
        return;
    if (!SelectionActive) {
        ShowMessage(Message::SelectionRequired);
        return;
    }
    const bool hide = what != Hiding::UndoSelected;
    const ScopedValue hiddenToo(IncludeHiddenRecords, IncludeHiddenRecords || !hide);
    RunOverList("Selectivity Batch Delete ", [=] {
        if ((hide && StateOf(RecordBuffer) != RecordState::Active) ||
            RecordPassesSelection() == (what == Hiding::Unselected))
            return Visit::Bypassed;
        HideInRun(hide);
        return Visit::Included;
    });
    ClearSelection();
}

// `counted` is how the records that are worked on show in the progress display.
void RunOverSelectedHidden(std::string_view title, Visit counted, void (*work)()) {
    if (!AskForSelection())
        return;
    const ScopedValue hiddenToo(IncludeHiddenRecords, true);
    RunOverList(title, [=] {
        if (!IsRecordHidden() || !RecordPassesSelection())
            return Visit::Included;
        work();
        return counted;
    });
    ClearSelection();
}

void DeleteHidden() {
    if (CurrentList.dbase)
        ShowMessage(Message::DbaseRecordsStayHidden);
    else
        RunOverSelectedHidden("Delete Inactive Names", Visit::Bypassed, DeleteCurrentRecord);
}

void UnhideHidden() {
    RunOverSelectedHidden("Reactivating Hidden Names", Visit::Included, [] {
        if (SetRecordHidden(false, CurrentRecNo))
            NoteInGalley("MOD");
    });
}

// False when the operator gives up.
bool TypeHideList(std::string_view name) {
    std::vector<std::string> lines;
    do {
        const std::optional<std::string> line =
            PromptText({.prompt = "Rec Numbers to delete (F2-Done): ",
                        .width = 40,
                        .fieldClass = FieldClass::Digits,
                        .helpName = "BATCH DELETE"});
        if (!line)
            return false;
        lines.push_back(*line);
    } while (EditEndKey != Key::F2 && !BatchRunning);

    const DosError error = WriteTextLines(name, lines);
    if (Failed(error))
        ShowMessage(Message::CannotCreateFile, name);
    return !Failed(error);
}

bool HideByNumber(RecordNumber number) {
    if (number < 1 || number > ListFile.LastRecord())
        return false;
    ReadListRecord(number);
    return HideInRun(true);
}

// This is no pass over the list: the numbers come in the order, and as often, as the operator
// typed them, and not every one is a record, so the progress display counts the words of the file.
void HideListedRecords(std::string_view name) {
    const ToolRun run;
    const std::int32_t total = CountWordsInFile(name);
    const ScopedProgress progress("Batch Delete Process", total);
    std::int32_t done = 0;
    std::int32_t bypassed = 0;

    TextReader file(name);
    for (std::string word; !CancelRequested && file.ReadWord(word);) {
        if (!HideByNumber(ParseNumber(SliceText(word, 1, LongestNumberWord))))
            ++bypassed;
        UpdateProgress(++done, bypassed, total);
    }
    if (Failed(file.Error()))
        ShowMessage(Message::CannotOpenFile, name);
    PromptForAnyKey();
}

// A file is worked off once, whether its run ended, was cancelled or met a fault: the next Batch
// Deletion asks for new numbers rather than hiding the same records again.
void BatchHideFromFile() {
    const std::string name = ListDataPath() + ".REC";
    const bool ready = !Failed(TextReader(name).Error()) ||
                       (AskYesNo(Message::NoHideList, ListDataPath()) && TypeHideList(name));
    if (!ready)
        return;
    HideListedRecords(name);
    Require(DeleteFile(name), name);
}

}  // namespace

void RunHideTools() {
    enum { Delete = 1, Unhide, FromFile, HideSelected, UnhideSelected, HideUnselected };
    HelpContext = "HIDE TOOLS";
    switch (
        ChooseLetteredItem("Hide/Delete Utilities",
                           {"Delete Hidden Recs", "Unhide Hidden Recs", "Batch Deletion",
                            "Hide Selected Recs", "Unhide Selected Recs", "Hide Unselected Recs"},
                           21)) {
        case Delete: DeleteHidden(); break;
        case Unhide: UnhideHidden(); break;
        case FromFile: BatchHideFromFile(); break;
        case HideSelected: HideBySelection(Hiding::Selected); break;
        case UnhideSelected: HideBySelection(Hiding::UndoSelected); break;
        case HideUnselected: HideBySelection(Hiding::Unselected); break;
        default: break;
    }
}

}  // namespace lettrova::maint
