// Cuts a job short with SIGKILL or a full disk, at a random moment.
#include <algorithm>
#include <csignal>
#include <regex>
#include <thread>

#include "listmaker/list_check.h"
#include "soak/jobs.h"

namespace lettrova::soak {

namespace {

bool NamesAFullDisk(const std::string& text) {
    // Fits "disk full", "disk is full", "disk may be full" and "disk space", in upper or lower
    // case. A message worded otherwise does not count as word of a full disk.
    static const std::regex words("disk (is |may be )?full|disk space", std::regex::icase);
    return std::regex_search(text, words);
}

void KillAtTheKeyboard(Round& round, const Job& job, std::chrono::microseconds lifetime) {
    Sitting sitting(round, job.launch);
    sitting.Type(job.leadIn);
    // The blank that acknowledges a job would interrupt it if it came early.
    sitting.Screen().Send(WithoutTrailingBlanks(job.keys));
    std::this_thread::sleep_for(lifetime);
    sitting.Screen().Kill(SIGKILL);
    sitting.Screen().WaitForExit();
    AwaitFreeHome(round.home);
}

// The errors include every screen that names a full disk.
Outcome RunAtTheKeyboard(Round& round, const Job& job, const Launch& launch) {
    Sitting sitting(round, launch);
    std::string shown;
    // False once the screen names a full disk or shows an error number; shown then still holds
    // that picture for the report.
    const auto allIsWell = [&] {
        shown = sitting.Screen().Picture();
        return !NamesAFullDisk(shown) && shown.find("Error #") == std::string::npos;
    };
    sitting.Type(job.leadIn + job.keys + "{F10}", allIsWell);
    round.story += '\n' + shown;
    // A write that fails as the program closes the list shows only after the last key.
    const auto noteFullDisk = [&] {
        if (const std::string later = sitting.Screen().Picture(); NamesAFullDisk(later))
            shown += later;
        return true;
    };
    for (int tries = 0; tries < 5 && sitting.Type("{Enter}{F10}", noteFullDisk); ++tries) {
    }
    Outcome outcome = sitting.Finish();
    // FillDisk searches the errors for word of the full disk, and a program at a terminal may give
    // it only on the screen.
    outcome.errors += shown;
    return outcome;
}

}  // namespace

void KillJob(Round& round) {
    const Stage stage(round);
    const Job& job = stage.job;
    // Ranges from 1 microsecond to the whole time of the rehearsal, so that the kill can fall
    // early or late in the job.
    const std::chrono::microseconds lifetime(1 +
                                             round.random.Below(stage.rehearsal.duration.count()));
    round.story += Concat("a kill after ", lifetime.count(), " microseconds");
    if (!job.keys.empty())
        KillAtTheKeyboard(round, job, lifetime);
    // A job with keys has been killed above. RunAndKill is called only for one without, and its
    // result decides whether a kill is counted.
    if (!job.keys.empty() || RunAndKill(round, job.launch, lifetime))
        ++round.figures["kills"];

    const std::vector<listmaker::Row> rows = ReadAllRows();
    // Rows between the two states are counted but not failed, since a kill may fall between two
    // changes.
    if (rows != stage.rehearsal.before && rows != stage.rehearsal.after)
        ++round.figures["kills with only some of the records changed"];
    const auto isSaved = [](const listmaker::Row& row) { return row.at(1) == "Saved"; };
    // The lead-in is typed before the kill, so exactly the saves made in it must be found.
    Expect(std::ranges::count_if(rows, isSaved) == job.savesInLeadIn, "a finished save is lost");
    ExpectRecovery(round, stage.rehearsal);
}

void FillDisk(Round& round) {
    const Stage stage(round);
    // The bound is itself drawn, from 2 to 256, which favours small numbers. A draw of 3 gives 2
    // << 3 = 16 and so 0 to 15 writes.
    const std::size_t writes = round.random.Below(std::size_t{2} << round.random.Below(8));
    round.story += Concat("room for ", writes, " writes");
    Launch launch = stage.job.launch;
    launch.environment["LETTROVA_TEST_WRITES"] = Concat(writes);
    const Outcome outcome = stage.job.keys.empty() ? RunAlone(round, launch)
                                                   : RunAtTheKeyboard(round, stage.job, launch);

    // With status 0 the rows and the output must equal the rehearsal's and the lists must be free
    // of faults. With any other status the errors must name the full disk.
    if (outcome.status == 0) {
        Expect(ReadAllRows() == stage.rehearsal.after &&
                   Output(round.home) == stage.rehearsal.output &&
                   listmaker::FindListFault().empty(),
               "the job is not done, and the exit status is 0\n", outcome.errors);
    } else {
        ++round.figures["full disks in " + stage.job.name];
        Expect(NamesAFullDisk(outcome.errors), "no word of the full disk\n", outcome.errors);
    }
    ExpectRecovery(round, stage.rehearsal);
}

}  // namespace lettrova::soak
