#include "soak/random_keys.h"

#include <array>
#include <regex>

#include "listmaker/list_check.h"
#include "soak/furniture.h"
#include "soak/watched_run.h"

namespace lettrova::soak {

namespace {

constexpr int BurstsInARound = 500;
constexpr int StartsInARound = 5;
constexpr int BurstsInOtherPrograms = 15;

constexpr const char* Movements[] = {"Up",    "Down",  "Down", "Down", "Left",
                                     "Right", "Right", "Home", "End",  "PgUp",
                                     "PgDn",  "Tab",   "Ins",  "Del",  "Backspace"};
constexpr std::string_view Letters = "aabbccdef";
constexpr const char* Modifiers[] = {"Alt-", "Ctrl-", "Shift-"};
// clang-format off
constexpr const char* Words[] = {
    "0", "1", "2", "3", "5", "12", "99", "255", "256", "32768", "65536", "99999999999", "-1", ".",
    "1.5", "1e99", "05401", "054013101", "VT", "123199", "1-5", "Moss", "M*", "*", "*.*", "?", "^",
    "27 Lantern Way", "ALL", "MEMBERS", "IMAGES.TXT", "JOB.SCP", "OUT.TXT", "A:", "A:\\", "Z:X",
    "..\\..", "LPT1", "(", ")", "/0", "+", "\"", " ", "é", "Ñ░"};
// clang-format on

std::string OneKey(Random& random) {
    const auto among = [&](char first, char last) {
        return static_cast<char>(first + random.Below(last - first + 1));
    };
    switch (random.Below(20)) {
        case 0:
        case 1:
        case 2:
        case 3: return "{Enter}";
        case 4:
        case 5:
        case 6:
        case 7: return Concat('{', random.Pick(Movements), '}');
        case 8:
        case 9:
        case 10: return Concat("{F", among('2', '9'), '}');
        case 11: return random.Pick(std::array{"{F10}", "{F10}", "{Esc}", "{F1}", "{F2}", "{F8}"});
        case 12: return Concat('{', random.Pick(Modifiers), 'F', 1 + random.Below(10), '}');
        case 13: return Concat('{', random.OneIn(3) ? "Ctrl-" : "Alt-", among('A', 'Z'), '}');
        case 14: return Concat('{', random.Pick(Modifiers), random.Pick(Movements), '}');
        case 15: return random.OneIn(2) ? "y" : "n";
        case 16: return {among('a', 'd')};
        case 17: return {among('a', 'u')};
        case 18: return {among('0', '9')};
        default: return {among(' ', 'z')};
    }
}

// Keys that take a round past the first screens, which chance alone seldom passes.
std::string Opening(const std::string& program, Random& random) {
    if (random.OneIn(3))
        return {};
    if (program == "qz-maint" && random.OneIn(3))
        return Concat("{Alt-D}", random.Pick(Letters), random.Pick(Letters));
    if (program == "qz-maint")
        return Concat("{F8}", static_cast<char>('a' + random.Below(20)));
    if (program == "qz-main")
        return random.OneIn(3) ? "{F4}" : "{F2}";
    if (program == "qz-rendx")
        return "c";
    if (program == "qz-lbcnv")
        return "IMAGES.TXT{Enter}OUT.TXT{Enter}";
    return {};
}

// No file was damaged, so no run-time or data access error has an excuse.
void ExpectCleanHistory(const test::TestHome& home) {
    const std::string history = home.Exists("ERROR.HST") ? home.Read("ERROR.HST") : "";
    Expect(!std::regex_search(history, std::regex("(^|\n)[^ ]+ +[0-9]")), history);
}

void ExpectSoundLists() {
    for (SampleList list : {SampleList::Members, SampleList::Suppliers, SampleList::Sundry}) {
        const std::string fault = listmaker::FindListFault(static_cast<int>(list));
        Expect(fault.empty() || fault == "the list is marked in use", fault);
    }
}

}  // namespace

std::string RandomKeys(Random& random) {
    if (random.OneIn(12))
        return Concat(random.OneIn(2) ? "{Ctrl-Y}" : "", random.Pick(Words),
                      random.OneIn(4) ? "" : "{Enter}");
    const std::string key = OneKey(random);
    std::string keys = key;
    for (auto more = random.OneIn(25) ? random.Below(random.OneIn(8) ? 90 : 12) : 0; more > 0;
         --more)
        keys += key;
    return keys;
}

std::vector<std::string> ProgramNames() {
    return {"qz-main",   "qz-maint", "qz-laydf", "qz-rendx", "qz-zsort", "qz-kav",  "qz-ps3541",
            "qz-ps3602", "qz-link",  "qz-tabed", "qz-lbcnv", "qz-lbdef", "qz-fmdef"};
}

void TypeRandomKeys(Round& round) {
    using enum SampleList;
    Random& random = round.random;
    const SampleList list = random.Pick(std::array{Members, Suppliers, Sundry, Sundry});
    Furnish(round.home, round.subject == "qz-kav" ? Members : list);

    int bursts = BurstsInARound;
    for (int starts = StartsInARound; starts > 0 && bursts > 0; --starts) {
        Sitting sitting(round, {round.subject});
        sitting.Type(Opening(round.subject, random));
        for (int elsewhere = BurstsInOtherPrograms;
             bursts > 0 && elsewhere > 0 && sitting.TypeBlindly(RandomKeys(random));)
            --(sitting.Screen().RunningProgram() == round.subject ? bursts : elsewhere);
        sitting.Finish();
        ExpectCleanHistory(round.home);
        // The menu and the layout program can give a list another layout or drive.
        if (round.subject != "qz-main" && round.subject != "qz-laydf")
            ExpectSoundLists();
    }
}

}  // namespace lettrova::soak
