/*
 * Builds the list that the jobs work on, runs a job once undisturbed to learn what it should leave
 * behind, and judges the records after a round that was cut short. A Stage settles the job, then
 * the kind of list, then the rehearsal, and last makes the same list in the round's own home, so
 * that round and rehearsal start alike. ReadAllRows and MakeList are given no home and rely on the
 * one entered last, which is why the rehearsal must be over before the round's list is made.
 * ExpectRecovery then compares the rows it reads with those of the rehearsal.
 */
#include "soak/jobs.h"

#include <algorithm>
#include <optional>
#include <set>

#include "listmaker/list_check.h"
#include "platform/home.h"
#include "platform/launch.h"
#include "support/program_run.h"

namespace lettrova::soak {

namespace {

using listmaker::ListKind;
using listmaker::ReadRows;
using listmaker::Records;
using listmaker::Row;

const std::string AllRecords = "a";
const Launch Maintenance{"qz-maint"};
// Serves twice, as a job of its own and as the repair that ExpectRecovery runs, so a change to the
// script affects both.
const Launch Rebuild{"qz-rendx", "[REBUILD]\nDO REBUILD\n"};

// The keys, with a number for each "#".
std::string Repeated(std::string_view keys, int first, int count) {
    // Repeated("#{Enter}Late{F2}", 2000, 20) starts with "2000{Enter}Late{F2}2001{Enter}Late{F2}"
    // and ends with number 2019. Keys without a "#" are simply repeated count times.
    std::string all;
    for (int number = first; number < first + count; ++number) {
        for (const char key : keys)
            all += key == '#' ? Concat(number) : Concat(key);
    }
    return all;
}

// The strings are built from the constants above, which must stay defined before this table. The
// count after the keys has to match the lead-in: "add" and "change" both save three records there,
// hence the 3. Names must differ, since Stage takes the first match and RehearsalOf stores its
// results by name.
const Job Jobs[] = {
    {"statement",
     {"qz-ps3541", "[PRINT PSFORM]\nDO STATEMENT=R\nDO PRINT OUTPUT=5 OUTFILE=OUT.TXT\nDO EXIT\n"}},
    {"add", Maintenance, "{Alt-V}{F2}" + Repeated("#{Enter}Saved{F2}", 1000, 3),
     Repeated("#{Enter}Late{F2}", 2000, 20) + "{F10}", 3},
    {"code",
     {"qz-zsort", "[KAV]\nDO OUTPUT=5 OUTFILE=OUT.TXT\n", {{"LETTROVA_TEST_HEAP", "70000"}}}},
    {"rebuild", Rebuild},
    {"replace", Maintenance, "{Alt-V}{Alt-D}ca" + AllRecords + "{Down}**X*{F2}", "n "},
    {"duplicates", {"qz-maint", "[MAINT]\nDO TOOLS AUTODUPE=1\nDO EXIT\n"}},
    {"change", Maintenance, "{Alt-V}{Home}" + Repeated("{F3}{Down}{Ctrl-Y}Saved{F2}{Down}", 0, 3),
     Repeated("{F3}{Down}{Ctrl-Y}Late #{F2}{Down}", 0, 20), 3},
    {"redefine",
     {"qz-rendx", "[REBUILD]\nSET FIRST1=ZIP-9 SECOND1=CITY-9 THIRD1=2-4\nDO REDEFINE\n"}},
    {"translate", Maintenance, "{Alt-D}cc" + AllRecords, "{Enter} "},
    {"unhide", Maintenance, "{Alt-D}bb", AllRecords + ' '},
    {"delete", Maintenance, "{Alt-D}ba", AllRecords + ' '},
    {"renumber", Maintenance, "{F8}na", "{Enter} "},
    {"labels", Maintenance, "{Alt-V}{Home}",
     "{F5}{Ctrl-Y}OUT.TXT{Enter}" + Repeated("{Down}{F5}", 0, 30), 0, true},
    {"galley", Maintenance, "{Alt-V}{Alt-G}{Ctrl-Y}OUT.TXT{Enter}{Alt-D}cc" + AllRecords,
     "{Enter} ", 0, true},
};

constexpr std::string_view JobLabel = "|{Serial} {Name}\n|{Address}\n|{City}, {State} {ZIP}\n";

// The first field tells the records apart, and no job changes it.
void MakeJobList(const test::TestHome& home, ListKind kind, const Job& job) {
    using enum FieldType;
    listmaker::ListPlan plan{
        .kind = kind,
        .fields = {{"Serial", Text, 4},
                   {"Name", Text, 12},
                   {"Address", DeliveryAddress, 24},
                   {"City", City, 14},
                   {"State", State},
                   {"ZIP", ZipPlus4},
                   {"Count", Counter, 5}},
        .indexes = {{{"Name"}}, {{"ZIP"}, {"Address"}}, {{"Serial"}, {"Count"}}},
        .deleted = {100, 200}};
    // 401 is prime, so the names of records 1 to 401 all differ and are out of order: 1 gets "Name
    // 300" and 2 gets "Name 199". From 402 on they repeat, 402 being "Name 300" again, which gives
    // the name index equal keys to hold.
    for (int n = 1; n <= RecordsInJobList; ++n) {
        plan.records.push_back({Concat(n), Concat("Name ", n * 7919 % 401),
                                Concat(n, " Elm Street"), "Burlington", "VT", "05401"});
        // This hides 51, 54 and so on up to 600, 184 records in all. Neither 100 nor 200 is a
        // multiple of 3, so no number is both hidden and deleted.
        if (n > 50 && n % 3 == 0)
            plan.hidden.push_back(n);
    }
    // MakeList gets the plan but no home, so the home has to be entered first.
    EnterHome(home.Root());
    MakeList(plan);
    home.Write("WORDS.RPL", "ELM Oak\r\n");
    home.Write("TEST.2C0",
               ReadHostFile(test::BuiltProgram("../share/lettrova/demo/C/LETTROV/MEMBERS.2C0")));
    // The range from 1 to 999 covers the house numbers 1 to 600 of the list.
    home.Write("resident/zip4.tsv",
               "zip\tcity\tstate\tstreet\tsuffix\tlow\thigh\tplus4\troute\n"
               "05401\tBurlington\tVT\tElm\tSt\t1\t999\t1101\tC001\n");
    if (job.printsToDisk) {
        home.Set("printers", "slot1", "0 DISK");
        home.Write("TEST.LBT", JobLabel);
        const test::RunResult labels = RunScript(home, "", "qz-lbdef");
        Expect(labels.status == 0, "the job's label cannot be made\n", labels.errors);
    }
}

Rehearsal Rehearse(const Job& job, ListKind kind) {
    // Keys typed in a rehearsal are counted here and dropped, so the trial's printed figures hold
    // the real rounds alone.
    std::map<std::string, long> uncounted;
    Round round{job.name, Random(0), uncounted};
    MakeJobList(round.home, kind, job);
    const std::vector<Row> before = ReadAllRows();

    // The lead-in is typed before the clock starts, so the duration covers the job's own keys and
    // not the start of the program. A job without keys has no sitting, and its duration is that of
    // the whole run.
    std::optional<Sitting> sitting;
    if (!job.keys.empty())
        sitting.emplace(round, job.launch).Type(job.leadIn);
    const auto start = std::chrono::steady_clock::now();
    if (sitting)
        sitting->Type(job.keys);
    const Outcome outcome = sitting ? Outcome() : RunAlone(round, job.launch);
    const auto duration = std::chrono::steady_clock::now() - start;
    // Type returns false once the program has ended. If it still runs after this key, the job's
    // keys did not lead where the table expects, and the rows read below would prove nothing.
    Expect(!sitting || !sitting->Type("{F10}"), "the rehearsal has lost its way\n",
           sitting ? sitting->Screen().Picture() : "");
    Expect(outcome.status == 0, "the rehearsal fails\n", outcome.errors);
    Expect(!job.printsToDisk || !Output(round.home).empty(), "the rehearsal prints nothing");
    return {before, ReadAllRows(), Output(round.home),
            std::chrono::duration_cast<std::chrono::microseconds>(duration)};
}

const Rehearsal& RehearsalOf(const Job& job, ListKind kind) {
    // Entries in a map stay where they are when others are added, so a Stage can keep the
    // reference. The right side of the assignment runs before the entry is made: a rehearsal that
    // throws stores nothing, and the next round with that job and kind tries again.
    static std::map<std::pair<std::string, ListKind>, Rehearsal> known;
    if (!known.contains({job.name, kind}))
        known[{job.name, kind}] = Rehearse(job, kind);
    return known[{job.name, kind}];
}

ListKind KindFor(const Job& job, Random& random) {
    // The number is drawn before the name is looked at, so "delete" uses up as many random numbers
    // as the other jobs although its kind is fixed.
    const bool dbase = random.OneIn(3) && job.name != "delete";
    return dbase ? ListKind::Dbase : ListKind::DateStamped;
}

void ExpectWholeRecords(const Rehearsal& rehearsal) {
    // Rows are compared whole, the "hidden" mark included, so a mixture of old and new fields
    // matches neither set.
    std::set<Row> allowed(rehearsal.before.begin(), rehearsal.before.end());
    allowed.insert(rehearsal.after.begin(), rehearsal.after.end());
    std::set<std::string> present;
    for (const Row& row : ReadAllRows()) {
        Expect(allowed.contains(row), "record ", row.front(), " is neither old nor new");
        Expect(present.insert(row.front()).second, "record ", row.front(), " is there twice");
    }
    // A record may be missing only if the finished job removes it too. One that the job adds may
    // be missing without complaint, since the loop below goes through the old rows alone.
    std::set<std::string> kept;
    for (const Row& row : rehearsal.after)
        kept.insert(row.front());
    for (const Row& row : rehearsal.before)
        Expect(present.contains(row.front()) || !kept.contains(row.front()), "record ", row.front(),
               " is lost");
}

}  // namespace

std::vector<std::string> JobNames() {
    std::vector<std::string> names;
    std::ranges::transform(Jobs, std::back_inserter(names), &Job::name);
    return names;
}

// Members are set in the order of their declaration in the struct, and each of these needs the one
// before it.
Stage::Stage(Round& round)
    : job(*std::ranges::find(Jobs, round.subject, &Job::name)),
      kind(KindFor(job, round.random)),
      rehearsal(RehearsalOf(job, kind)) {
    MakeJobList(round.home, kind, job);
}

std::vector<Row> ReadAllRows() {
    // The hidden rows come first, and their mark goes at the end so that front() is still the
    // serial. ExpectRecovery compares whole vectors, so the order of the rows counts as well.
    std::vector<Row> rows = ReadRows(Records::Hidden);
    for (Row& row : rows)
        row.emplace_back("hidden");
    std::ranges::move(ReadRows(Records::Active), std::back_inserter(rows));
    return rows;
}

std::string Output(const test::TestHome& home) {
    return home.Exists("OUT.TXT") ? home.Read("OUT.TXT") : "";
}

void ExpectRecovery(Round& round, const Rehearsal& rehearsal) {
    ExpectWholeRecords(rehearsal);
    // Read before any program starts again, so that the comparison at the end would show a change
    // made by the maintenance program or by the rebuild.
    const std::vector<Row> rows = ReadAllRows();
    if (const std::string fault = listmaker::FindListFault(); !fault.empty()) {
        ++round.figures["lists left in need of a rebuild"];
        const std::string errors = RunAlone(round, Maintenance).errors;
        Expect(errors.find("re-indexed") != std::string::npos, "no warning, though ", fault, '\n',
               errors);
    }

    // The rebuild runs even when no fault was found, for it must leave a sound list alone too.
    const Outcome rebuild = RunAlone(round, Rebuild);
    Expect(rebuild.status == 0, "the rebuild fails\n", rebuild.errors);
    const std::string fault = listmaker::FindListFault();
    Expect(fault.empty(), "after the rebuild ", fault);
    Expect(ReadAllRows() == rows, "the rebuild has changed the records");
}

}  // namespace lettrova::soak
