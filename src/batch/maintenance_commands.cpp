/*
 * Turns DO lines of the maintenance dialect into queued choices and settings in Batch. Each Run
 * function serves one section and compares the line's command; one it does not know has no effect.
 * A key that opens a menu is queued before the line wanted in that menu, so the order of the Queue
 * calls matters. Values that do not fit in a choice, such as names and selections, go through
 * Batch and BatchPromptAnswer.
 */
#include "batch/do_line.h"
#include "batch/output_name.h"
#include "console/text.h"

namespace lettrova {

namespace {

// The options menu of the maintenance program, line by line.
constexpr std::string_view Options = "X REINDEX X X X X FIND/REPLACE X X X X X X X X X GLOBAL";
constexpr int ReindexOption = 2;
constexpr int GlobalToolsOption = 16;

void QueueDuplicateRemoval(const DoLine& line) {
    constexpr int RemoveAutomatically = 1;
    enum { NoPriority = 1, BySelection };
    enum { Hide = 1, Code };

    const std::string index = line.Value("AUTODUPE", "0");
    Batch.select = line.Value("PRIORITY", "0");
    Batch.value = line.Value("CODE", "N");
    // Only the first digit of AUTODUPE counts: AUTODUPE=3 queues 3, and a missing value or 0
    // queues 1.
    Queue(GlobalToolsOption, RemoveAutomatically, index == "0" ? 1 : index.front() - '0',
          Batch.select == "0" ? NoPriority : BySelection, Batch.value == "N" ? Hide : Code);
}

// REDEFINE and AUTODUPE are not words of Options, so the look-up queues nothing for them and the
// branches below add their choices after F8.
void QueueTool(const DoLine& line) {
    Queue(ChoiceCode::F8);
    QueueIfFound(line.Tool(Options));
    const std::string tool = ScriptKeyword(line.text, 3);
    if (tool == "REDEFINE")
        Queue(ReindexOption);
    else if (tool == "AUTODUPE")
        QueueDuplicateRemoval(line);
}

void QueueExport(const DoLine& line) {
    Queue(ChoiceCode::F2);

    // EXPORT=name is short for OUTFILE=name.
    std::string named(line.text);
    // MakeBatchOutputName looks for OUTFILE alone, so DO EXPORT=LIST1 is handed on as DO
    // OUTFILE=LIST1.
    if (!Contains(named, "OUTFILE"))
        named.replace(named.find(line.command), line.command.size(), "OUTFILE");
    Batch.outputBaseName = "BTEXP";
    MakeBatchOutputName(named);
    BatchPromptAnswer = Batch.outputName;

    // An omitted SELECT or RANGE keeps what Batch already holds.
    Batch.select = line.Value("SELECT", Batch.select);
    Batch.range = line.Value("RANGE", Batch.range);
    Batch.exportJob = {.header = line.Value("HEAD") == "Y",
                       .delimiter = line.Letter("DELIM", ','),
                       .lookups = line.Letter("LOOK", 'N'),
                       .masks = line.Letter("MASKS", 'Y'),
                       .sort = line.Value("SORT", "0")};
}

}  // namespace

void RunMaintCommand(const DoLine& line) {
    if (line.command == "TOOLS")
        QueueTool(line);
    else if (line.command == "REBUILD" || line.command == "REDEFINE")
        Queue(ChoiceCode::F8, ReindexOption);
    else if (line.command == "EXIT")
        Queue(ChoiceCode::F10);
}

void RunRebuildCommand(const DoLine& line) {
    constexpr int RebuildJob = 2;
    constexpr int RedefineJob = 3;
    if (line.command == "REBUILD")
        Queue(RebuildJob);
    else if (line.command == "REDEFINE")
        Queue(RedefineJob);
}

void RunExportCommand(const DoLine& line) {
    if (line.command == "EXPORT") {
        QueueExport(line);
    } else if (line.command == "LAYOUT") {
        Batch.outputName = line.Value("LAYOUT", "BTLAYOUT");
        // With an empty mask TakeBatchOutputName gives the same name each time and does not number
        // it.
        Batch.outputNameMask.clear();
        Queue(ChoiceCode::F7);
    }
}

}  // namespace lettrova
