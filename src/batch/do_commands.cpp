/*
 * Carries out one DO line of a script. Commands common to every section are tried first, then the
 * line goes to the handler found by the script's dialect and the section's name. Results are left
 * in shared state: Batch for settings, BatchRunning for whether the script goes on.
 */
#include "batch/do_commands.h"

#include <array>

#include "batch/do_line.h"
#include "batch/script_screens.h"
#include "console/key_reader.h"
#include "console/numbers.h"

namespace lettrova {

namespace {

struct Section {
    ScriptDialect dialect;
    std::string_view name;
    void (*run)(const DoLine& line);
};

// A name counts only together with its dialect, so "[MAINT]" in a print-side script finds no
// handler. A new section needs just a row here.
constexpr std::array Sections = {
    Section{ScriptDialect::Maintenance, "[MAINT]", RunMaintCommand},
    Section{ScriptDialect::Maintenance, "[REBUILD]", RunRebuildCommand},
    Section{ScriptDialect::Maintenance, "[EXPORT]", RunExportCommand},
    Section{ScriptDialect::PrintSide, "[MAIN]", RunMainCommand},
    Section{ScriptDialect::PrintSide, "[PRESORT]", RunPresortCommand},
    Section{ScriptDialect::PrintSide, "[PRINT PRESORT]", RunPrintPresortCommand},
    Section{ScriptDialect::PrintSide, "[PRINT LABELS]", RunPrintLabelsCommand},
    Section{ScriptDialect::PrintSide, "[PRINT PSFORM]", RunPostageCommand},
    Section{ScriptDialect::PrintSide, "[KAV]", RunCodingCommand},
    Section{ScriptDialect::PrintSide, "[IMPORT]", RunImportCommand},
};

// The commands of every section.
void RunCommonCommand(const DoLine& line) {
    if (line.command == "PAUSE")
        BatchRunning = RunPause(line.Value("PAUSE"));
    else if (line.command == "DELAY")
        BatchRunning = RunDelay(ParseNumber(line.Value("DELAY", "1")));
    else if (line.command == "SELECT")
        Batch.select = line.Value("SELECT", "0");
    else if (line.command == "RANGE")
        Batch.range = line.Value("RANGE", "ALL");
}

}  // namespace

void RunDoLine(std::string_view text, std::string_view section, const ScriptSetup& setup) {
    const DoLine line{text, setup};
    // Choices left over from an earlier line must not answer this line's screens, so this comes
    // before any command.
    ChoiceQueue.clear();
    RunCommonCommand(line);
    // The handler gets the line even when it held a common command. In a section that is not
    // listed, only the common commands work.
    for (const Section& candidate : Sections) {
        if (candidate.dialect == setup.dialect && candidate.name == section)
            return candidate.run(line);
    }
}

}  // namespace lettrova
