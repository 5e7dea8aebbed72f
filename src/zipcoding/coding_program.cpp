/*
 * Codes the list that the pre-pass has sorted, then saves and offers the statistics. It takes over
 * the pre-pass counts, runs the coding, closes the list, and only then writes the file and talks
 * to the operator. The ZIP+4 session stays open until the end, since the statistics need its
 * database date.
 */
#include "console/dates.h"
#include "console/text_file.h"
#include "datastore/hand_off.h"
#include "datastore/open_list.h"
#include "dialogue/message.h"
#include "texts/common.h"
#include "zipcoding/cass_report.h"
#include "zipcoding/coding_run.h"
#include "zipcoding/pre_pass_handoff.h"
#include "zipcoding/program_frame.h"
#include "zipcoding/programs.h"

namespace lettrova::zipcoding {

namespace {

using End = CodingRun::End;

// Must be called while the session is open, or the database date stays empty. The options and
// counters are copied from the global ones as they stand after the run.
CassStatistics StatisticsOf(const RunCounts& run) {
    CassStatistics statistics;
    statistics.options = CodingOptions;
    statistics.dateProcessed = TodayText();
    statistics.databaseDate = GetZipDatabaseDate();
    statistics.counts = CodingCounters;
    statistics.SetFigures(run);
    return statistics;
}

// The report can be printed without it.
void WriteCasFile(const CassStatistics& statistics) {
    if (Failed(WriteTextLines(CasFileName(), CasFileLines(statistics))))
        ShowMessage(Message::CannotCreateFile, CasFileName());
}

bool HasSomethingToReport(End end, const RunCounts& run) {
    if (end == End::Failed)
        return false;
    // A cancelled run is reported only if records were encoded before it. A finished one also
    // needs at least one record that is not a free slot.
    return run.previouslyEncoded > 0 || (end == End::Finished && run.TotalRecords() > 0);
}

End CodeAndReport(const PrePassHandoff& handoff) {
    // The counts start from the pre-pass, so records it left out as already coded still appear in
    // the totals and percentages.
    CodingRun run({.previouslyEncoded = handoff.previouslyCoded.records,
                   .matched = handoff.matched,
                   .routeCoded = handoff.previouslyCoded.withRoute});
    const End end = run.CodeAllRecords();
    // The list is safe before anybody is waited for.
    CloseListFiles();

    if (HasSomethingToReport(end, run.Counts())) {
        const CassStatistics statistics = StatisticsOf(run.Counts());
        WriteCasFile(statistics);
        OfferCassReport(statistics);
    }
    return end;
}

}  // namespace

void RunCodingProgram() {
    StartProgram();
    const PrePassHandoff handoff = ReadPrePassHandoff();
    OpenListForCoding();
    OpenListIndexes();
    WarnOfStaleIndexes();

    const End end = CodeAndReport(handoff);
    if (end != End::Finished)
        GiveUp(end == End::Cancelled ? "Coding Was Cancelled" : "Coding Failed");
    // Coding has finished here, so a cancel now belongs to the report. The coded records and the
    // statistics file are kept.
    if (CancelRequested)
        GiveUp("The Report Was Not Printed");
    CloseZipSession();
    ExitToProgram(MenuProgram);
}

}  // namespace lettrova::zipcoding
