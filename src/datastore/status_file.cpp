/*
 * Adds the finished session to the history kept in the list's .INF file. InitListStatusFile starts
 * the totals and registers WriteListStatusFile, which at exit reads the stored lines, adds the run
 * and writes them back.
 */
#include "datastore/status_file.h"

#include "console/dates.h"
#include "console/file_names.h"
#include "console/text.h"
#include "console/text_file.h"
#include "datastore/list_directory.h"
#include "datastore/store_error.h"
#include "platform/program.h"

namespace lettrova {

namespace {

void WriteListStatusFile() {
    if (!Directory.statusFilesOn || CurrentList.statusFileOff || ListFileName().empty())
        return;
    // Zero means that no end time has been set; one set earlier is kept.
    if (SessionTotals.endTime == 0)
        SessionTotals.endTime = MinutesNow();
    const FinishedRun run{UpperCaseAscii(StripPath(ProgramPath())), TodayText(), CurrentTimeText(),
                          SessionTotals, RunTotals};
    // With nothing to tell, the list's drive need not even be there.
    if (!ListHistory("").Add(run))
        return;

    const std::string name = ListDataPath() + ".INF";
    std::vector<std::string> stored;
    DosError error = ReadTextLines(name, stored);
    // A missing file starts a new history. After another read error nothing is written, so the
    // stored history is not replaced by a single run.
    if (!Failed(error) || error == DosError::FileNotFound) {
        ListHistory history(CurrentList.description, stored);
        history.Add(run);
        error = WriteTextLines(name, history.Lines());
    }
    // One report of a failing disk is enough.
    if (!StoreHasFailed)
        Require(error, name);
}

}  // namespace

void InitListStatusFile() {
    SessionTotals = {.startTime = MinutesNow()};
    AddExitProcedure(WriteListStatusFile);
}

}  // namespace lettrova
