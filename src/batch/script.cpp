/*
 * Holds the running script and carries it out one DO line at a time. CopyBatchScript makes a file
 * the active script, and FindScriptSection reads it and looks for the section that sets
 * BatchRunning. StepBatchScript then goes on from the count of lines read, storing SET variables
 * and passing DO lines to RunDoLine. A run ends at the next section, at the end of the lines or
 * through EndBatchScript. InitBatchScript has to come first, since the dialect in its setup
 * governs matching, values and the banner.
 */
#include "batch/script.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "batch/do_commands.h"
#include "batch/script_line.h"
#include "batch/script_screens.h"
#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/text_file.h"
#include "console/words.h"
#include "datastore/list_directory.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/script_answers.h"
#include "entry/form.h"
#include "platform/program.h"
#include "texts/common.h"

namespace lettrova {

namespace {

constexpr int MaxReportLength = 40;

struct ScriptState {
    ScriptSetup setup{ScriptDialect::Maintenance};
    std::vector<std::string> lines;
    // Serves both as the index of the next line and as the number, counted from 1, of the line
    // last read, which error reports show.
    int linesRead = 0;
    std::string section;
    std::map<int, std::string> markVariables;
    bool endedInError = false;
} Script;

bool IsPrintSide() {
    return Script.setup.dialect == ScriptDialect::PrintSide;
}

bool AtEndOfScript() {
    return Script.linesRead >= std::ssize(Script.lines);
}

// Leaves nothing for the next program to go on with.
void StopRun() {
    BatchRunning = false;
    ChoiceQueue.clear();
    Directory.batchActive = false;
    Directory.secondBatchFlag = false;
    Directory.batchResumeLine = 0;
    Directory.menuResumeLine = 0;
}

// With an operator there, a run that does not start needs no words; without one it has failed.
void AbandonStart(std::string_view reason) {
    StopRun();
    Script.linesRead = 0;
    if (!HasTerminal()) {
        LogUnattended(reason);
        NoteFailure();
    }
}

void RefuseMissingScript(std::string_view text) {
    StopRun();
    Script.endedInError = true;
    ShowMessage(Message::ScriptNotFound, text);
    RemoveBatchBanner(Script.setup.dialect);
}

bool OpenBatchScript() {
    Script.linesRead = 0;
    Script.endedInError = false;
    Script.markVariables.clear();
    // The probe tells a script that cannot be opened, which callers handle, from one that fails
    // while it is read, which goes to Require.
    if (TextReader probe(ScriptFileName); Failed(probe.Error()))
        return false;
    Require(ReadTextLines(ScriptFileName, Script.lines), ScriptFileName);
    ShowBatchBanner();
    return true;
}

bool StartsSection(std::string_view line, std::string_view section) {
    // Only the script's line is upper-cased, so callers must pass the section in capitals. In the
    // maintenance dialect a blank before or after the brackets prevents a match.
    return UpperCaseAscii(IsPrintSide() ? WithoutOuterBlanks(line) : line) == section;
}

// Searches onwards from the current line and leaves linesRead just past the heading, where
// StepBatchScript goes on.
bool ReadUpToSection(std::string_view section) {
    while (!AtEndOfScript()) {
        if (StartsSection(Script.lines[Script.linesRead++], section))
            return true;
    }
    return false;
}

void SetMarkVariables(std::string_view line) {
    const ScriptSetup& setup = Script.setup;
    // The first deletion drops SET itself, and each later one drops the word just handled, so the
    // word to look at is always the first.
    for (std::string rest = DeleteWords(line, 1, 1); CountWords(rest) > 0;
         rest = DeleteWords(rest, 1, 1)) {
        // An unknown name gives slot 0 and is passed over. A name without a value takes the
        // default that stands at the same place.
        if (const int slot = WordHolding(ScriptKeyword(rest, 1), setup.markVariableNames))
            Script.markVariables[slot] = ScriptValue(
                rest, TakeWord(rest, 1), TakeWord(setup.markVariableDefaults, slot), setup.dialect);
    }
}

}  // namespace

// Also drops the lines and variables of an earlier script, so this must not be called in the
// middle of a run that is to go on.
void InitBatchScript(const ScriptSetup& setup) {
    Script = {};
    Script.setup = setup;
    Batch = {};
    BatchRunning = false;
    ChoiceQueue.clear();
    BatchPromptAnswer.clear();
}

std::optional<std::string> MarkVariable(int slot) {
    const auto found = Script.markVariables.find(slot);
    return found == Script.markVariables.end() ? std::nullopt : std::optional(found->second);
}

void AskBatchScript(std::string_view section, ScriptPromptF10 f10) {
    HelpContext = "BATCH FILE";
    const TextPrompt prompt{
        .prompt = "Enter Batch Script Filename: ", .width = 40, .defaultText = ScriptFileName};
    const std::optional<std::string> answer =
        f10 == ScriptPromptF10::Accepts ? PromptTextAnyKey(prompt) : PromptText(prompt);
    if (!answer)
        return;

    const std::string name = UpperCaseAscii(*answer);
    // The active script needs no copying, only a fresh start. The prompt offers its name as the
    // default.
    if (name != ScriptFileName)
        CopyBatchScript(name, section);
    else if (TextReader probe(ScriptFileName); Failed(probe.Error()))
        RefuseMissingScript(ScriptFileName);
    else
        FindScriptSection(section);
}

void CopyBatchScript(std::string_view name, std::string_view section) {
    // However it is spelled: a script that loaded itself would start again for ever.
    const bool isActive = ExpandPath(name) == ExpandPath(ScriptFileName);
    if (isActive && BatchRunning)
        return;

    std::string contents;
    // The file is read in full before anything is written, so a name that cannot be read leaves
    // the active script file as it was.
    if (Failed(ReadWholeFile(name, contents)))
        return RefuseMissingScript(Concat(name, " Not Found"));
    if (!isActive)
        Require(WriteWholeFile(ScriptFileName, contents), ScriptFileName);
    // A resume position belongs to the script just replaced and would point into the wrong lines
    // of this one.
    Directory.secondBatchFlag = false;
    Directory.batchResumeLine = 0;
    FindScriptSection(section);
}

void FindScriptSection(std::string_view section) {
    if (!OpenBatchScript()) {
        RemoveBatchBanner(Script.setup.dialect);
        return AbandonStart(Concat(ScriptFileName, " Not Found"));
    }

    // Starting a section also resets the selection, so nothing chosen in an earlier section
    // applies to it.
    if (ReadUpToSection(section)) {
        BatchRunning = true;
        Script.section = section;
        Batch.select = "0";
        Batch.range = "ALL";
    } else if (IsPrintSide()) {
        EndBatchScript(BatchEnd::Error, Concat(section, " Not Found"));
    } else {
        AbandonStart(Concat(section, " Not Found"));  // the banner stays up
    }
}

// Looks through all the lines, including those already read, and does not move the reading
// position.
bool ScriptHasSection(std::string_view section) {
    return std::ranges::any_of(Script.lines,
                               [section](auto& line) { return StartsSection(line, section); });
}

void SkipScriptLines(int line) {
    // The position never goes back or past the end: with 5 lines read, a request for 3 leaves it
    // at 5.
    Script.linesRead = std::clamp(line, Script.linesRead, static_cast<int>(Script.lines.size()));
}

int ScriptLineNumber() {
    return Script.linesRead;
}

bool SaveResumeLine() {
    // The header keeps the position in one byte, so a larger number would wrap round to an earlier
    // line.
    if (Script.linesRead > std::numeric_limits<Byte>::max()) {
        EndBatchScript(BatchEnd::Error, "Cannot Resume Past Line 255");
        return false;
    }
    Directory.batchResumeLine = static_cast<Byte>(Script.linesRead);
    return true;
}

void StepBatchScript() {
    while (BatchRunning && !AtEndOfScript()) {
        // The line is a copy because a DO LOAD command replaces Script.lines while the line is
        // still in use.
        const std::string line = NormaliseScriptLine(Script.lines[Script.linesRead++]);
        // The heading of the next section closes this one. Lines that start with neither SET nor
        // DO are passed over.
        if (line.starts_with('['))
            break;
        const std::string verb = TakeWord(line, 1);
        if (verb == "SET") {
            SetMarkVariables(line);
        } else if (verb == "DO") {
            // The section is copied too, since starting another script assigns Script.section
            // during the call.
            RunDoLine(line, std::string(Script.section), Script.setup);
            if (!BatchRunning)
                CoverBatchBanner();
            // One DO line per call. BatchRunning stays set after the last one, so its choices can
            // be used before the next call finds the end.
            return;
        }
    }
    BatchRunning = false;
}

void EndBatchScript(BatchEnd end, std::string_view text) {
    // This leaves linesRead alone, so the report below can still name the line; it is cleared only
    // afterwards.
    StopRun();
    if (end == BatchEnd::Error) {
        Script.endedInError = true;
        NoteFailure();
        const std::string report = Concat("Line #", IntToText(Script.linesRead, 3), ": ", text);
        ShowMessage(Message::BatchEnded, SliceText(report, 1, MaxReportLength));
    } else if (!Script.endedInError) {
        ShowMessage(Message::BatchEnded, text);
    }
    Script.linesRead = 0;
    RemoveBatchBanner(Script.setup.dialect);
}

}  // namespace lettrova
