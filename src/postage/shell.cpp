/*
 * Runs a statement program from start-up to the hand-over to the calling program.
 * RunStatementProgram lets the edition choose its form, then Shell loops: show the statement, take
 * a key from the operator or the script, carry it out, until F10. Shell handles files, printing
 * and scripts, and leaves the statement's contents to the Edition. BatchRunning is shared with the
 * script interpreter and decides where keys come from; a step that fails ends the script through
 * StopScript.
 */
#include "postage/shell.h"

#include <optional>
#include <utility>

#include "batch/script.h"
#include "console/file_names.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "console/text_file.h"
#include "datastore/hand_off.h"
#include "datastore/list_directory.h"
#include "dialogue/dialogue.h"
#include "dialogue/error_history.h"
#include "dialogue/message.h"
#include "dialogue/script_answers.h"
#include "dialogue/window.h"
#include "entry/record_screen.h"
#include "platform/program.h"
#include "postage/presort_summary.h"
#include "postage/questions.h"
#include "postage/statement_printer.h"
#include "texts/common.h"
#include "texts/postage.h"

namespace lettrova::postage {

namespace {

constexpr std::string_view ScriptSection = "[PRINT PSFORM]";
constexpr std::string_view AllFiles = "ALL";

// Why a script was stopped.
constexpr std::string_view NoStatement = "DO STATEMENT Missing or Wrong";
constexpr std::string_view NotLoaded = "Postal Data Not Loaded";
constexpr std::string_view NotPrinted = "Statement Not Printed";

// On failure a fresh summary is returned, not the local one, which a failed read may have left
// partly filled.
PresortSummary ReadPresortSummary() {
    File file;
    PresortSummary summary;
    if (Failed(file.Open(FileOfList(".PRE"), OpenMode::Read)) ||
        Failed(file.ReadRecord(0, summary)))
        return {};
    return summary;
}

[[noreturn]] void ReturnToCaller() {
    ExitToProgram(Directory.returnProgram == "From_Labrp" ? LabelRunProgram : MenuProgram);
}

// A script must not go on to print some other statement than the one that it asked for.
void StopScript(std::string_view reason) {
    if (BatchRunning)
        EndBatchScript(BatchEnd::Error, reason);
}

void ReportUnusable(LoadResult result, std::string_view name) {
    switch (result) {
        case LoadResult::Loaded: break;
        case LoadResult::NotPostalData: ShowMessage(Message::NotPostalData); break;
        case LoadResult::CutShort: ShowMessage(Message::PostalDataCutShort, name); break;
        case LoadResult::OtherProgram: ShowMessage(Message::OtherPostalData, name); break;
    }
}

class Shell {
public:
    explicit Shell(Edition& edition)
        : edition_(edition),
          screen_(edition.StatementScreen()),
          postalDataFile_(edition.DefaultPostalDataFile()) {}

    void Run() {
        const ScopedWindow window(screen_.Window());
        // A missing default file is no error, so its existence is checked before Load, which would
        // report it. DefaultsLoaded is called whether or not anything was loaded, and the loop
        // starts in either case.
        if (PlainFileExists(postalDataFile_) && !Load(postalDataFile_, TypeLine::Skip))
            StopScript(NotLoaded);
        edition_.DefaultsLoaded();

        for (Key key = NextKey(); key != Key::F10; key = NextKey())
            Serve(key);
    }

private:
    void Show() {
        edition_.Show();
        printer_.ShowDestination();
    }

    Key NextKey() {
        Show();
        if (BatchRunning)
            return NextScriptKey();
        // Without a script or a terminal no key can come, so F10 ends the program instead of
        // waiting.
        if (!HasTerminal())
            return Key::F10;

        const ScopedValue allowed(KeyReader.batchRequestBlocked, false);
        // The field and a copy of its text are taken before Edit, which can change both; the
        // edition needs the old text to put it back.
        const FieldNumber field = screen_.Current();
        const std::string before(screen_.Texts()[field]);
        const Key key = screen_.Edit();
        edition_.FieldEdited(field, before);
        // No script was running on the way in, so a set flag here means that one was requested
        // during the edit. It is cleared before the prompt, and None sends the loop round again,
        // to read from the script if one has started.
        if (!std::exchange(BatchRunning, false))
            return key;
        AskBatchScript(ScriptSection, ScriptPromptF10::Accepts);  // Alt-F3 has asked for one
        return Key::None;
    }

    static Key NextScriptKey() {
        StepBatchScript();
        // The script ran out without ending the program. None leads back to NextKey, which then
        // turns to the operator, or gives F10 if there is no terminal.
        if (!BatchRunning) {
            EndBatchScript(BatchEnd::Normal, "DO EXIT NOT INCLUDED");
            return Key::None;
        }
        // The cast keeps the code within 0 to 255. 0 means that this step queued no choice, and
        // the next round steps the script again.
        const auto code = static_cast<std::uint8_t>(TakeQueuedChoice());
        return code == 0 ? Key::None : ExtendedKeyOf(code);
    }

    void Serve(Key key) {
        switch (key) {
            case Key::F2: Print(StatementPrinter::Output::New); break;
            case Key::F3: ServeFileFunction(); break;
            case Key::F6: edition_.EnterCounts(); break;
            case Key::F8: edition_.SwitchRates(); break;
            case Key::F9: printer_.Choose(); break;
            default: screen_.Move(key);
        }
    }

    bool Print(StatementPrinter::Output output) {
        // Recomputes the statement first, so that the checks and the printout see the latest
        // entries. Printing starts only when both checks have passed.
        Show();
        if (screen_.CheckRequiredFields() && edition_.CanPrint() &&
            printer_.Print(edition_, output))
            return true;
        StopScript(NotPrinted);
        return false;
    }

    void ServeFileFunction() {
        switch (edition_.ChooseFileFunction()) {
            case FileFunction::None: break;
            case FileFunction::LoadPostalData: AskAndLoad(); break;
            case FileFunction::SavePostalData: AskAndSave(); break;
        }
    }

    void AskAndLoad() {
        const auto name =
            AskFileToLoad("Enter Name Of Postal Data File:", postalDataFile_, AllFiles);
        // No name counts as not done, which stops a script just as a failed load does.
        const bool done = name == AllFiles ? PrintAll() : name && Load(*name, TypeLine::Use);
        if (!done)
            StopScript(NotLoaded);
    }

    // The list's own file and then its numbered ones, as far as the first that fails.
    bool PrintAll() {
        using enum StatementPrinter::Output;
        // The first statement opens a new output and the numbered ones continue it, so in a script
        // they all reach the same file. With numberedFiles at 12 the extensions run from .P01 to
        // .P12.
        bool done = Load(edition_.DefaultPostalDataFile(), TypeLine::Use) && Print(New);
        for (int number = 1; done && number <= summary_.numberedFiles; ++number) {
            const std::string extension = Concat(number < 10 ? ".P0" : ".P", number);
            done = Load(FileOfList(extension), TypeLine::Use) && Print(Continued);
        }
        return done;
    }

    bool Load(std::string name, TypeLine typeLine) {
        Lines lines;
        if (const DosError error = ReadTextLines(name, lines); Failed(error)) {
            ReportUnreadable(name, error);
            return false;
        }
        if (const LoadResult result = edition_.Load(lines, typeLine);
            result != LoadResult::Loaded) {
            ReportUnusable(result, name);
            return false;
        }
        // Set only after success, so a failed load leaves the former name as the one offered in
        // the next prompt. The name is taken by value because Run passes postalDataFile_ itself.
        postalDataFile_ = std::move(name);
        return true;
    }

    void AskAndSave() {
        const auto name = AskFileToSave("Save Postal Data as:", postalDataFile_, "PS FORM DATA");
        if (name && SaveLines(*name, edition_.PostalData()))
            postalDataFile_ = *name;
    }

    Edition& edition_;
    EntryScreen& screen_;
    std::string postalDataFile_;
    const PresortSummary summary_ = ReadPresortSummary();
    StatementPrinter printer_;
};

}  // namespace

void InitStatementProgram() {
    InitDialogueLibrary();
    InstallInternalErrorHandler();
    LoadListDirectory();
}

void RunStatementProgram(Edition& edition) {
    KeyReader.batchRequestBlocked = true;  // but on the statement's own screen
    const ScopedWindow background(BaseWindow);
    ShowListLine();
    // The Shell is a temporary that is gone at the end of its statement, so its printer has erased
    // the values file before ReturnToCaller, which does not come back.
    if (edition.ChooseFirstForm())
        Shell(edition).Run();
    else
        StopScript(NoStatement);
    ReturnToCaller();
}

bool StartScript(std::string_view statementCodes, std::string_view variableNames,
                 std::string_view variableDefaults) {
    InitBatchScript({ScriptDialect::PrintSide, variableNames, variableDefaults, statementCodes});
    // Kept as one character, 3 as '3', which StatementPrinter::Slot turns back into a number.
    Batch.outputCode = static_cast<char>('0' + Directory.defaultOutput);
    // Having no script to start is a success. Further down, a script that cannot start is one only
    // if there is a terminal.
    if (!Directory.batchActive)
        return true;

    FindScriptSection(ScriptSection);
    if (!BatchRunning)
        return HasTerminal();  // an operator can go on by hand
    StepBatchScript();
    if (BatchRunning)
        return true;
    EndBatchScript(BatchEnd::Error, NoStatement);
    return HasTerminal();
}

// Without a current list the name starts with POSTAGE: ".PRE" gives POSTAGE.PRE.
std::string FileOfList(std::string_view extension) {
    // Counts can be typed in without any list.
    return Concat(Directory.currentList > 0 ? ListBasePath() : "POSTAGE", extension);
}

}  // namespace lettrova::postage
