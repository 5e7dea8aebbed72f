/*
 * Types random keys into one program and checks what they leave behind. TypeRandomKeys furnishes a
 * home, starts the program several times in it, leads it to some screen with an opening and then
 * sends bursts from RandomKeys, which the random scripts use too. Each start must end properly
 * before the error history and the lists are read. A later start works on whatever the earlier
 * ones left in the home.
 */
#include "soak/random_keys.h"

#include <array>
#include <regex>

#include "soak/furniture.h"
#include "soak/watched_run.h"

namespace lettrova::soak {

namespace {

// The bursts are shared by the starts of a round, while the allowance for other programs is
// renewed at each start.
constexpr int BurstsInARound = 500;
constexpr std::size_t ShortHeap = 150'000;
constexpr int StartsInARound = 5;
constexpr int BurstsInOtherPrograms = 15;

// A name that appears more than once is picked more often: Down has 3 chances in 15.
constexpr const char* Movements[] = {"Up",    "Down",  "Down", "Down", "Left",
                                     "Right", "Right", "Home", "End",  "PgUp",
                                     "PgDn",  "Tab",   "Ins",  "Del",  "Backspace"};
constexpr const char* Modifiers[] = {"Alt-", "Ctrl-", "Shift-"};
// clang-format off
constexpr const char* Words[] = {
    "0", "1", "2", "3", "5", "12", "99", "255", "256", "32768", "65536", "99999999999", "-1", ".",
    "1.5", "1e99", "05401", "054013101", "VT", "123199", "1-5", "Moss", "M*", "*", "*.*", "?", "^",
    "27 Lantern Way", "ALL", "MEMBERS", "IMAGES.TXT", "JOB.SCP", "OUT.TXT", "A:", "A:\\", "Z:X",
    "..\\..", "LPT1", "(", ")", "/0", "+", "\"", " ", "é", "Ñ░"};

// Ways to the screens that chance alone seldom reaches. # is a line of a long menu, % of a short one.
const std::map<std::string, std::vector<std::string>> Openings = {
    {"qz-main", {"{F2}", "{F2}{F4}", "{F2}{F7}%", "{F4}", "{F4}Donors{Enter}{Enter}DONORS{Enter}"}},
    {"qz-maint", {"{F8}#", "{F8}#", "{F8}#", "{F2}", "{F4}", "{Alt-D}%%", "{Alt-D}%%a", "{Alt-G}{Alt-D}%%a",
                  "{Alt-D}cb", "{Alt-D}aa%%", "{F8}n%", "{F8}nc%", "{F8}m{F3}", "{F8}s{Enter}", "{F8}c%",
                  "{F8}gan{Enter}", "{Alt-S}{F3}{Enter}#", "{Alt-S}c{Enter}#", "{Alt-S}b{F4}", "{Alt-S}c{Down}{Enter}oZIPS.TXT{Enter}",
                  "{Alt-S}c{Down}{Down}{Enter}#Moss{Enter}{F2}n", "{F5}", "{Alt-F}", "{Alt-P}",
                  "{F3}{Ctrl-F2}", "{F3}{Ctrl-F3}05401{Enter}", "{Alt-F3}JOB.SCP{Enter}"}},
    {"qz-laydf", {"{F5}{Enter}", "{F5}{Enter}{PgDn}{F3}#", "{F5}{Enter}{PgDn}{F4}#",
                  "{F5}{Enter}{PgDn}{F4}q%", "{F5}{Enter}{PgDn}{F4}p", "{F5}{Enter}{F7}",
                  "{F5}{Enter}{F2}", "{F3}", "{F3}y{F3}#"}},
    {"qz-rendx", {"c", "c{Enter}"}},
    {"qz-zsort", {"{F2}", "n{F2}", "y"}},
    {"qz-ps3541", {"{Enter}", "{Enter}{F6}", "{Enter}{F3}"}},
    {"qz-ps3602", {"%%", "%{Enter}{Enter}{F6}", "%{Enter}{Enter}{F3}"}},
    {"qz-tabed", {"a"}},
    {"qz-lbcnv", {"IMAGES.TXT{Enter}OUT.TXT{Enter}"}},
};
// clang-format on

std::string OneKey(Random& random) {
    // Both ends are included, so among('2', '9') has eight results.
    const auto among = [&](char first, char last) {
        return static_cast<char>(first + random.Below(last - first + 1));
    };
    // Twenty equal chances: Enter and the movements have four each, F2 to F9 three.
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
        // F10 without a modifier comes up here and nowhere else, one key in 60: one case in 20,
        // then two picks in six. More of it would end many sittings early.
        case 11: return random.Pick(std::array{"{F10}", "{F10}", "{Esc}", "{F1}", "{F2}", "{F8}"});
        case 12: return Concat('{', random.Pick(Modifiers), 'F', 1 + random.Below(10), '}');
        case 13: return Concat('{', random.OneIn(3) ? "Ctrl-" : "Alt-", among('A', 'Z'), '}');
        case 14: return Concat('{', random.Pick(Modifiers), random.Pick(Movements), '}');
        case 15: return random.OneIn(2) ? "y" : "n";
        case 16: return {among('a', 'd')};
        case 17: return {among('a', 'u')};
        case 18: return {among('0', '9')};
        // The range has to stop at "z". The next character in ASCII is "{", which opens the name
        // of a key in Sitting::Type.
        default: return {among(' ', 'z')};
    }
}

std::string Opening(const std::string& program, Random& random) {
    const auto found = Openings.find(program);
    // qz-kav, qz-link, qz-lbdef and qz-fmdef have no entry and start with random keys at once, as
    // the others do one time in five.
    if (found == Openings.end() || random.OneIn(5))
        return {};
    std::string keys = random.Pick(found->second);
    // Each "#" becomes a letter from a to t and each "%" one from a to f, with a, b and c twice as
    // likely as the rest. Every mark is drawn by itself, so "{Alt-D}%%" may turn into "{Alt-D}cb".
    for (char& key : keys)
        key = key == '#' ? static_cast<char>('a' + random.Below(20)) : key;
    for (char& key : keys)
        key = key == '%' ? random.Pick(std::string_view("aabbccdef")) : key;
    return keys;
}

// No file was damaged, so no run-time or data access error has an excuse.
void ExpectCleanHistory(const test::TestHome& home) {
    const std::string history = home.Exists("ERROR.HST") ? home.Read("ERROR.HST") : "";
    // Looks for a line whose first word is followed by a number: "abc 200" is a fault, "abc def
    // 200" is not. A home without the file passes.
    Expect(!std::regex_search(history, std::regex("(^|\n)[^ ]+ +[0-9]")), history);
}

}  // namespace

std::string RandomKeys(Random& random) {
    // One burst in 12 is a word, half of the time after Ctrl-Y and three times in four with Enter
    // behind it.
    if (random.OneIn(12))
        return Concat(random.OneIn(2) ? "{Ctrl-Y}" : "", random.Pick(Words),
                      random.OneIn(4) ? "" : "{Enter}");
    const std::string key = OneKey(random);
    std::string keys = key;
    // One key in 25 is held down. It mostly repeats up to 11 times more, but one time in eight up
    // to 89, to run past the ends of fields and menus.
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
    // The list is drawn even for qz-kav, which then gets Members whatever came out.
    Furnish(round.home, round.subject == "qz-kav" ? Members : list, random);

    int bursts = BurstsInARound;
    for (int starts = StartsInARound; starts > 0 && bursts > 0; --starts) {
        Launch launch{round.subject};
        // One start in six gets a heap limit somewhere below ShortHeap.
        if (random.OneIn(6))
            launch.environment["LETTROVA_TEST_HEAP"] = Concat(random.Below(ShortHeap));
        Sitting sitting(round, launch);
        sitting.Type(Opening(round.subject, random));
        // A burst is charged to the program that runs after it. Keys can lead from the subject
        // into another program; 15 bursts there end this start, and the round's 500 stay for the
        // subject. The loop also stops when the program ends, and that last burst is not charged.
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
