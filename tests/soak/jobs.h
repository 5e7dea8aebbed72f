// The jobs that are cut short by a kill or a full disk, and the list that they work on.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "listmaker/list_maker.h"
#include "soak/watched_run.h"

namespace lettrova::soak {

constexpr int RecordsInJobList = 600;

// A job with keys has a terminal; one with a script has none.
struct Job {
    std::string name;
    Launch launch;
    std::string leadIn = {};  // keys that come before the job's own
    std::string keys = {};
    int savesInLeadIn = 0;      // of records named "Saved"
    bool printsToDisk = false;  // the first printer slot writes a file, and the list has a label
};

// What the job does when it is left alone.
struct Rehearsal {
    std::vector<listmaker::Row> before;
    std::vector<listmaker::Row> after;
    std::string output;
    std::chrono::microseconds duration;
};

// Sets up the round's home for the job that is its subject.
struct Stage {
    explicit Stage(Round& round);

    const Job& job;
    const listmaker::ListKind kind;
    const Rehearsal& rehearsal;
};

// The hidden records have one more field, which says so.
std::vector<listmaker::Row> ReadAllRows();

// What a job has printed.
std::string Output(const test::TestHome& home);

// Every record is as it was before the job or as the whole job leaves it. If the indexes may be
// wrong the next start says so, and a rebuild makes them right.
void ExpectRecovery(Round& round, const Rehearsal& rehearsal);

}  // namespace lettrova::soak
