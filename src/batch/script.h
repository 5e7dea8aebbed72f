// Batch scripts: running a section of QXLIST.SCP in place of the operator.
//
// A program's main loop calls StepBatchScript while BatchRunning is set and takes its choices from
// the ChoiceQueue. The run outlives a hand-off through the list directory's header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "batch/batch_settings.h"

namespace lettrova {

// The two dialects differ in their DO commands and in a few details of finding and reporting.
enum class ScriptDialect {
    Maintenance,  // list maintenance and index rebuild
    PrintSide,    // the menu, ZIP+4 coding and postage statements
};

struct ScriptSetup {
    ScriptDialect dialect;
    std::string_view markVariableNames = {};     // of the SET variables, between blanks
    std::string_view markVariableDefaults = {};  // the n-th for the n-th name
    std::string_view statementCodes = {};        // what DO STATEMENT may name
};
void InitBatchScript(const ScriptSetup& setup);

// Gives Batch.outputName, and moves a numbered name on for the next output.
std::string TakeBatchOutputName();

// The value of a SET variable, counted from 1 in the order of the names; nothing until it is set.
std::optional<std::string> MarkVariable(int slot);

// What F10 does at the question for a script.
enum class ScriptPromptF10 { Cancels, Accepts };

// Asks for a script file and starts its section.
void AskBatchScript(std::string_view section, ScriptPromptF10 f10 = ScriptPromptF10::Cancels);

// Makes the named file QXLIST.SCP and starts its section. When it cannot be read, nothing runs.
void CopyBatchScript(std::string_view name, std::string_view section);

// Starts a section such as "[MAINT]". BatchRunning tells whether it was found.
void FindScriptSection(std::string_view section);

// Whether the script that is running has such a section.
bool ScriptHasSection(std::string_view section);

// Passes over lines, without running them, until `line` lines of the script have been read.
void SkipScriptLines(int line);
int ScriptLineNumber();

// Notes in the directory header where to go on after a hand-off. False, after ending the run with
// an error, when the header cannot hold the line's number.
bool SaveResumeLine();

// Reads up to the next DO line and runs it. The end of the section clears BatchRunning.
void StepBatchScript();

// Ends the run and reports it. An error names its line and makes the run a failure; a normal end
// that follows one is not reported.
enum class BatchEnd { Normal, Error };
void EndBatchScript(BatchEnd end, std::string_view text = "Normal End of Batch Mode");

}  // namespace lettrova
