#include "rebuild/rebuild_program.h"

#include "batch/script.h"
#include "console/dates.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/hand_off.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "dialogue/choice.h"
#include "dialogue/error_history.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/script_answers.h"
#include "entry/record_screen.h"
#include "layoutdef/index_rules.h"
#include "rebuild/rebuild_jobs.h"
#include "texts/indexes.h"

namespace lettrova::rebuild {

namespace {

// The lines of the menu.
enum class Job { None, Cancel, Rebuild, Redefine };

void ReadScriptUpToJob() {
    FindScriptSection("[REBUILD]");
    while (BatchRunning && ChoiceQueue.empty())
        StepBatchScript();
}

// The old indexes are never opened, so no damage to them can stop the program.
bool OpenList() {
    if (Directory.currentList <= 0) {
        ShowMessage(Message::NoListToReindex);
        return false;
    }
    if (!LoadListLayout() || !OpenListFile())
        return false;
    MarkListInUse();
    ShowDiskGauge(CurrentList.drive);

    // Record entry passes over a match code, but it can be part of an index.
    for (FieldDescriptor& field : ListLayout.fields) {
        if (field.type == FieldType::MatchCode)
            field.skipped = false;
    }
    return true;
}

void LogFileReconstructed() {
    constexpr bool WithWeekday = true;
    Require(AppendErrorHistory(Concat(" File Reconstructed ", CurrentList.description, "  ",
                                      TodayText(WithWeekday), "  ", CurrentTimeText())),
            HistoryFileName);
}

void ReindexMenu() {
    constexpr int ItemWidth = 25;
    HelpContext = "SELECT RE-INDEX";
    const auto job = static_cast<Job>(
        ChooseLetteredItem("Select Re-Index Option",
                           {"Cancel", "Rebuild Data/Index Files", "Redefine Index"}, ItemWidth));
    if (job == Job::Rebuild) {
        RebuildDataAndIndexes({true, true, true});
        LogFileReconstructed();
    } else if (job == Job::Redefine) {
        RedefineIndexes();
    }
}

}  // namespace

void RebuildProgramMain() {
    InitDataStore(RebuildCachePages);
    InitBatchScript({ScriptDialect::Maintenance, layoutdef::IndexKeywords});
    KeyReader.batchRequestBlocked = true;
    const ScopedWindow background(BaseWindow);
    ShowListLine();
    if (Directory.batchActive)
        ReadScriptUpToJob();

    if (OpenList())
        ReindexMenu();
    else if (BatchRunning)
        EndBatchScript(BatchEnd::Error, "List Cannot Be Opened");

    // List maintenance would take a script that has nothing for it for a faulty one.
    if (BatchRunning && !ScriptHasSection("[MAINT]"))
        EndBatchScript(BatchEnd::Normal);
    ExitToProgram(MaintenanceProgram);
}

}  // namespace lettrova::rebuild
