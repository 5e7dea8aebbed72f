#include "standins/menu_program.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "batch/script.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/hand_off.h"
#include "datastore/home_settings.h"
#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "dialogue/choice.h"
#include "dialogue/error_history.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/script_answers.h"
#include "entry/list_info.h"
#include "maint/list_picker.h"
#include "platform/launch.h"
#include "platform/program.h"
#include "standins/menu_screen.h"
#include "texts/lists.h"
#include "texts/maint.h"

namespace lettrova::standins {

namespace {

constexpr std::string_view ScriptSection = "[MAIN]";

// --- Starting programs

// What a program cannot work without.
enum class Needs { Nothing, List, Layout };

// No later step of a script may build on a command that was refused.
void CallOffScript() {
    if (BatchRunning)
        EndBatchScript(BatchEnd::Error, "The Command Was Refused");
}

bool Refuse(MessageId message, std::string_view parameter = {}) {
    ShowMessage(message, parameter);
    CallOffScript();
    return false;
}

bool Has(Needs needs) {
    if (needs != Needs::Nothing && Directory.currentList <= 0)
        return Refuse(Message::NoCurrentList);
    if (needs == Needs::Layout && CurrentList.layout < 0)
        return Refuse(Message::ListNeedsLayout);
    return true;
}

bool IsInstalled(std::string_view program) {
    return LaunchSession::HasProgram(LowerCaseAscii(program.substr(0, program.find('.')))) ||
           Refuse(Message::ProgramMissing, program);
}

// Notes in the header where a running script goes on when control comes back.
bool KeepScriptPlace() {
    const int line = BatchRunning ? ScriptLineNumber() : 0;
    if (line > std::numeric_limits<std::uint16_t>::max()) {
        EndBatchScript(BatchEnd::Error, "The Script Is Too Long");
        return false;
    }
    Directory.batchActive = BatchRunning;
    Directory.batchResumeLine = 0;
    Directory.menuResumeLine = static_cast<std::uint16_t>(line);
    Directory.monochrome = MonochromeMode;
    return true;
}

// Returns only when the program cannot be started, after saying why.
void Start(std::string_view program, Needs needs) {
    if (!IsInstalled(program) || !Has(needs) || !KeepScriptPlace())
        return;
    Directory.returnProgram = MenuProgram;
    if (CanHandOffTo(program))
        ExitToProgram(program);
    CallOffScript();  // the disk is full, and has been said to be
}

// Naming no next program ends the whole run.
[[noreturn]] void Leave() {
    BatchRunning = false;
    KeepScriptPlace();
    std::ignore = WriteWentThrough(StoreDirectoryHeader(), DirectoryFileName);
    Halt();
}

// --- The operator's commands

// True when a new list has become the current one.
bool RunPicker(bool straightToNewList) {
    maint::ListPicker picker;
    return (straightToNewList ||
            picker.Run(Menu::ListPickerWithNew) == maint::ListPicker::Outcome::LeftOpen) &&
           picker.DefineNewList();
}

void ChoosePostageStatement() {
    enum { Periodicals = 1, BulkAndFirstClass };
    switch (ChooseFromScreen(SystemScreen::PostageStatements)) {
        case Periodicals: return Start(PeriodicalsProgram, Needs::List);
        case BulkAndFirstClass: return Start(BulkStatementProgram, Needs::List);
        default: return;
    }
}

void ChooseTool() {
    enum { Rebuild = 1, Script, Transfer, TableEditor, LabelConverter };
    switch (ChooseFromScreen(SystemScreen::MenuTools)) {
        case Rebuild: return Start(RebuildProgram, Needs::Layout);
        case Script: return AskBatchScript(ScriptSection);
        case Transfer: return Start(TransferProgram, Needs::Nothing);
        case TableEditor: return Start(TableEditorProgram, Needs::Nothing);
        case LabelConverter: return Start(LabelConverterProgram, Needs::Nothing);
        default: return;
    }
}

void RunCommand(ChoiceCode choice) {
    // Alt-F3 only asks for a script, and the keys that follow are still the operator's.
    BatchRunning = false;
    const ScopedValue blocked(KeyReader.batchRequestBlocked, true);
    switch (choice) {
        case ChoiceCode::None: return AskBatchScript(ScriptSection);
        case ChoiceCode::F2:
        case ChoiceCode::F4: {
            const bool defined = RunPicker(choice == ChoiceCode::F4);
            LoadListEntry(Directory.currentList);
            if (defined)
                Start(LayoutProgram, Needs::List);
            return;
        }
        case ChoiceCode::F3: return Start(MaintenanceProgram, Needs::Layout);
        case ChoiceCode::F5: return Start(LayoutProgram, Needs::List);
        case ChoiceCode::F6: return Start(PrePassProgram, Needs::Layout);
        case ChoiceCode::F7: return ChoosePostageStatement();
        case ChoiceCode::F8: return ChooseTool();
        case ChoiceCode::F9:
            if (Has(Needs::List))
                ShowListInfo();
            return;
        default: Leave();
    }
}

// --- A script's commands

void RunScriptedTool(int tool) {
    constexpr int Zip4Coding = 14;
    if (tool == Zip4Coding)
        Start(PrePassProgram, Needs::Layout);
    else
        EndBatchScript(BatchEnd::Error, "That Tool Is Not Installed");
}

void RunScriptedCommand(ChoiceCode choice) {
    switch (choice) {
        case ChoiceCode::F2: return maint::RunListPicker();
        case ChoiceCode::F3: return Start(MaintenanceProgram, Needs::Layout);
        case ChoiceCode::F4: return Start(LabelRunProgram, Needs::Layout);
        case ChoiceCode::F8: return RunScriptedTool(TakeQueuedChoice());
        case ChoiceCode::F10: Leave();
        default: return;
    }
}

void RunScript(const MenuScreen& screen) {
    while (BatchRunning) {
        screen.Draw();
        HelpContext = "MAIN";  // DO LABELS looks at it
        StepBatchScript();
        if (BatchRunning)
            RunScriptedCommand(static_cast<ChoiceCode>(TakeQueuedChoice()));
    }
    EndBatchScript(BatchEnd::Normal);

    // The launcher calls off the script of a program that has failed, so the next one gets a menu
    // with a clean record.
    if (HasTerminal())
        ExitToProgram(MenuProgram);
}

void ResumeScript() {
    const int line = Directory.menuResumeLine;
    FindScriptSection(ScriptSection);
    if (BatchRunning)
        SkipScriptLines(line);
}

}  // namespace

void RunMenuProgram() {
    InstallInternalErrorHandler();
    InitDataStore();
    InitBatchScript({ScriptDialect::PrintSide});
    const std::vector<RefusedSetting> refusedSettings = ApplyHomeSettings(Directory);
    const DosError stored = StoreDirectoryHeader();
    ReadDirectoryHeader();  // for the drives that it now names

    MenuScreen screen;
    screen.Draw();
    // On a full disk the menu still starts, and says so.
    std::ignore = WriteWentThrough(stored, DirectoryFileName);
    for (const RefusedSetting& setting : refusedSettings)
        ShowMessage(Message::SettingNotUnderstood, setting.Text(MaxMessageParameter));
    if (!refusedSettings.empty() && !HasTerminal())
        Leave();  // nobody has seen that the output may go astray
    // A name still in the slot is one that the launcher could not start.
    if (const std::optional<std::string> program = TakeNextProgram())
        ShowMessage(Message::ProgramMissing, *program);
    if (const std::optional<std::string> crash = EarlierCrash())
        ShowMessage(Message::ProgramCrashed, *crash);

    if (Directory.batchActive)
        ResumeScript();
    while (true) {
        if (BatchRunning)
            RunScript(screen);
        RunCommand(screen.WaitForChoice());
    }
}

}  // namespace lettrova::standins
