// Scripts of real commands with unlikely values, in a senseless order. Damage to a good script
// seldom makes a line that a program would obey.
#include <array>

#include "soak/furniture.h"
#include "soak/random_keys.h"
#include "soak/watched_run.h"

namespace lettrova::soak {

namespace {

// Bursts of keys for a round that has a terminal; a script without one gets none.
constexpr int BurstsAtATerminal = 25;

// A heading and the lines that may be drawn for it.
struct Section {
    std::string name;
    std::vector<std::string> lines;  // each # takes a value
};

// clang-format off
const Section Sections[] = {
    {"[MAIN]", {"DO CHANGE=#", "DO CHANGE=3 PASSWORD=#", "DO MAINT", "DO TOOLS KAV", "DO TOOLS #"}},
    {"[MAINT]", {"DO REBUILD", "DO REDEFINE", "DO TOOLS AUTODUPE=#", "DO TOOLS GLOBAL", "DO TOOLS #",
                 "DO TOOLS AUTODUPE=1 PRIORITY=# CODE=#", "DO TOOLS FIND/REPLACE", "SET MARK1=#"}},
    {"[REBUILD]", {"DO REBUILD", "DO REDEFINE", "SET FIRST1=# FIRST2=#", "SET SECOND1=# THIRD3=#"}},
    {"[KAV]", {"SET SKIP=# CLEAR=# MIXED=# OPTIMUM=#", "SET NAME=# STAND_ADDR=#", "DO RANGE=1-9",
               "DO PRINT3553=# OUTPUT=# OUTFILE=#", "DO OUTPUT=5 OUTFILE=#"}},
    {"[PRINT PSFORM]", {"DO STATEMENT=R", "DO STATEMENT=R", "DO STATEMENT=# RATE=#", "SET ADV=#",
                        "DO GETPOSTAL=#", "DO PRINT OUTPUT=#", "DO PRINT OUTPUT=5 OUTFILE=#"}},
};
// One line in five comes from here, whatever the section.
constexpr const char* CommonLines[] = {"DO SELECT=#", "DO RANGE=#", "DO PAUSE=#", "DO #"};
// Values listed twice are drawn twice as often, and the empty one leaves nothing after the equals
// sign.
constexpr const char* Values[] = {
    "", "0", "1", "1", "2", "2", "3", "5", "6", "9", "-1", "256", "99999999999", "Y", "N", "ALL", "X",
    "2-5", "4-8", "5-2", "2-0", "0-1", "4-255", "1-99999999", "ZIP-5", "CITY-99", "S*", "*", "*.*",
    "VERMONT", "METER", "LOWEST", "OUT.TXT", "O++.TXT/O", "++++++++", "A:", "Z:X", "LPT1",
    "MEMBERS.P01", "IMAGES.TXT", "\"", "\"a b\""};
// clang-format on

std::string RandomScript(Random& random) {
    // Each section goes into the script, whichever program will read it, with up to four lines
    // drawn with repeats.
    std::string script;
    for (const Section& section : Sections) {
        script += section.name + '\n';
        for (auto count = random.Below(5); count > 0; --count) {
            const std::string line =
                random.OneIn(5) ? random.Pick(CommonLines) : random.Pick(section.lines);
            // Each "#" draws its own value, so "SET FIRST1=# FIRST2=#" may become "SET FIRST1=2-5
            // FIRST2=ALL".
            for (const char character : line)
                script += character == '#' ? random.Pick(Values) : Concat(character);
            script += '\n';
        }
        // One section in four lacks its exit, so the program may be left waiting or go on past the
        // script.
        script += random.OneIn(4) ? "" : "DO EXIT\n";
    }
    return script;
}

}  // namespace

std::vector<std::string> ScriptedProgramNames() {
    return {"qz-main", "qz-maint", "qz-rendx", "qz-zsort", "qz-ps3541", "qz-ps3602"};
}

void RunRandomScript(Round& round) {
    using enum SampleList;
    Random& random = round.random;
    Furnish(round.home, random.Pick(std::array{Members, Suppliers, Sundry}), random);
    const Launch launch{round.subject, RandomScript(random)};
    // Noted before the start, so the report of a fault shows the script even when the run throws.
    round.story += launch.script;
    if (random.OneIn(2)) {
        // The outcome can be dropped, since RunAlone has already thrown for a hang, a crash or a
        // status other than 0 and 1. A senseless script may well end with 1.
        RunAlone(round, launch);
    } else {
        Sitting sitting(round, launch);
        for (int typed = 0; typed < BurstsAtATerminal && sitting.TypeBlindly(RandomKeys(random));)
            ++typed;
        // Ends the program if the keys have not, so that the lists below are read when nobody
        // writes to them.
        sitting.Finish();
    }
    ExpectSoundLists();
}

}  // namespace lettrova::soak
