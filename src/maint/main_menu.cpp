/*
 * Runs the main loop of list maintenance: show the current record, get a choice, carry it out,
 * until a command sets Session.nextProgram. NextChoice takes the choice from the key bar or, while
 * a script runs, from the script's queue, and RunChoice serves both alike. Hot keys arrive as
 * choice codes too and are turned back into keys through HotKeys. Commands change the session, the
 * list or the record position, and ShowCurrentRecord settles and redraws the record on the next
 * pass.
 */
#include "maint/main_menu.h"

#include <utility>

#include "batch/script.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "dialogue/script_answers.h"
#include "entry/list_info.h"
#include "entry/record_screen.h"
#include "maint/find_screen.h"
#include "maint/list_picker.h"
#include "maint/options_menu.h"
#include "maint/phone_dialer.h"
#include "maint/record_commands.h"
#include "maint/record_editor.h"
#include "maint/session.h"
#include "maint/stepping.h"
#include "print/destination.h"
#include "print/labels.h"
#include "print/print_job.h"
#include "select/selection.h"
#include "texts/maint.h"
#include "zipclient/record_coder.h"

namespace lettrova::maint {

namespace {

// The order counts: RunChoice uses a choice's distance from FirstHotKey as the index here, so
// FirstHotKey + 1 is AltG.
constexpr std::array<Key, 12> HotKeys = {Key::AltF7, Key::AltG, Key::AltV, Key::AltH,
                                         Key::AltM,  Key::AltL, Key::AltF, Key::AltS,
                                         Key::AltD,  Key::AltP, Key::AltC, Key::CtrlF2};

void DeleteOrHideRecord() {
    constexpr int Delete = 1;
    HelpContext = "DELETE RECORD";
    const int choice = ChooseLetteredItem("", {"Delete Record", "Hide Record"}, 14);
    // For a dbase list the delete choice falls through to the second branch, so the record is
    // hidden instead. When the list cannot be claimed, the record is neither deleted nor hidden.
    if (choice == Delete && !CurrentList.dbase) {
        if (ClaimListForChanges())
            DeleteCurrentRecord();
    } else if (choice != NoChoice) {
        HideCurrentRecord(true);
    }
}

// Both settings are changed for the coding and the saving together and return to the list's own
// values at the end. Any result but NotTried is saved.
void CodeAndSaveRecord() {
    const ScopedValue skipCityCheck(CurrentList.skipCityCheck, true);
    const ScopedValue checkAtEntry(CurrentList.checkZipAtEntry, false);
    if (CodeCurrentRecord() != ZipResult::NotTried)
        SaveCurrentRecord(Saving::Change);
}

// The directory may not be open together with a list, so everything that belongs to the old list
// is closed before the picker runs. The picker leaves its choice in CurrentList, which is then
// opened, even if it is the same list again.
void SwitchList() {
    ClearSelection();
    CloseCurrentList();
    CloseDestinationFile();
    CloseDeviceOutput();
    RunListPicker();
    OpenCurrentList();
}

void RunHotKey(Key key) {
    switch (key) {
        case Key::AltF7:
            // Works both ways, unlike the hide choice of F7, which only hides.
            if (HasCurrentRecord())
                HideCurrentRecord(!IsRecordHidden());
            break;
        case Key::AltG: RunOption(Option::Galley); break;
        case Key::AltD: RunOption(Option::GlobalTools); break;
        case Key::AltV: RunOption(Option::CityCheck); break;
        case Key::AltH: IncludeHiddenRecords = !IncludeHiddenRecords; break;
        case Key::AltM: SelectFieldsToSkip(); break;
        case Key::AltC: RunOption(Option::ZipAtEntry); break;
        case Key::AltL: RunOption(Option::Browse); break;
        case Key::AltS: RunOption(Option::Selection); break;
        case Key::AltP: RunPhoneDialer(); break;
        case Key::AltF: RunOption(Option::PrintForm); break;
        case Key::CtrlF2:
            if (FindZipEngine() && HasCurrentRecord())
                CodeAndSaveRecord();
            break;
        default: break;
    }
}

void RunChoice(ChoiceCode choice) {
    // Holds until the command has ended, so a script request is left to the key bar in NextChoice.
    const ScopedValue blocked(KeyReader.batchRequestBlocked, true);
    switch (choice) {
        case ChoiceCode::F1: ShowHelp(); break;
        case ChoiceCode::F2: RunAddEntry(Adding::UntilCancelled); break;
        case ChoiceCode::F3:
            if (HasCurrentRecord())
                ChangeCurrentRecord();
            break;
        case ChoiceCode::F4:
            if (ListHasRecords())
                FindByIndex();
            break;
        case ChoiceCode::F6: SwitchList(); break;
        case ChoiceCode::F5:
            // A negative activeLabel lets the label print without a current record.
            if (CurrentList.activeLabel < 0 || HasCurrentRecord())
                PrintLabel();
            break;
        case ChoiceCode::F7:
            if (HasCurrentRecord())
                DeleteOrHideRecord();
            break;
        case ChoiceCode::F8: RunOptionsMenu(); break;
        case ChoiceCode::F9:
            UpdateListCounts();
            ShowListInfo();
            break;
        case ChoiceCode::F10: Session.nextProgram = MenuProgram; break;
        case ChoiceCode::Home: GoToFirstRecord(Direction::Forward); break;
        case ChoiceCode::End: GoToFirstRecord(Direction::Backward); break;
        case ChoiceCode::Down: StepRecord(Direction::Forward); break;
        case ChoiceCode::Up: StepRecord(Direction::Backward); break;
        default:
            // The subtraction is unsigned: a code below FirstHotKey wraps round to a huge number
            // and fails the size test, so one comparison covers both ends.
            if (const auto hotKey = static_cast<std::size_t>(choice) -
                                    static_cast<std::size_t>(ChoiceCode::FirstHotKey);
                hotKey < HotKeys.size())
                RunHotKey(HotKeys[hotKey]);
    }
}

void ShowCurrentRecord() {
    const std::string order = BuildIndexCaptions(ListLayout, 20).at(Session.currentIndex);
    // Padding to 25 columns wipes out what a longer caption left behind.
    WriteVideoText({55, StatusRow}, {Blue, LightGrey}, PadRight(order + " Scan", 25));

    if (ListFile.UsedRecordCount() > 0) {
        ShowNextVisibleRecord();
    } else {
        GoToRecord(0);
        ClearRecord(RecordBuffer);
    }
    // The keys must be saved once the record is settled, since the place below is built from them.
    SaveRecordKeys();
    // Index 0 has no key, so index 2 uses SavedKeys[1]. A place that already stands on this record
    // is kept.
    if (Session.currentIndex > 0 && (!Session.place || Session.place->record != CurrentRecNo))
        Session.place = IndexItem{SavedKeys[Session.currentIndex - 1], CurrentRecNo};
    ShowRecord();

    // With the cursor here, a message takes the rows beneath the record.
    Cursor.position = {1, 17};
    // The exchange empties pendingMessage, so the message appears once.
    if (const std::optional<MessageId> message =
            std::exchange(Session.pendingMessage, std::nullopt))
        ShowMessage(*message);
}

// A finished script gives None, so the loop redraws the record before the operator is asked.
ChoiceCode NextChoice(ChoiceCode highlighted) {
    if (BatchRunning) {
        CloseMessage();
        StepBatchScript();
        if (BatchRunning)
            return static_cast<ChoiceCode>(TakeQueuedChoice());
        EndBatchScript(BatchEnd::Normal);
        return ChoiceCode::None;
    }
    const ChoiceCode choice = RunMainKeyBar(Menu::Maintenance, highlighted);
    // The flag set during the key bar is a request for a script. It is cleared before the script
    // is asked for, and the choice that came with it is dropped.
    if (!std::exchange(BatchRunning, false))
        return choice;
    AskBatchScript("[MAINT]");
    return ChoiceCode::None;
}

}  // namespace

void RunMaintenanceMenu() {
    ProgramHotKeys = HotKeys;
    ChoiceCode highlighted = ChoiceCode::F2;
    while (!Session.nextProgram) {
        // Set on each pass, because commands put their own help names here.
        HelpContext = "MAINT";
        ShowCurrentRecord();
        const ChoiceCode choice = NextChoice(highlighted);
        // The bar comes back on the last function key used. F8 leaves the highlight where it was.
        if (choice >= ChoiceCode::F1 && choice <= ChoiceCode::F10 && choice != ChoiceCode::F8)
            highlighted = choice;
        RunChoice(choice);
    }
}

}  // namespace lettrova::maint
