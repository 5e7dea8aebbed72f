// Damages one file, and then has a program use it.
#include <algorithm>
#include <regex>

#include "soak/furniture.h"
#include "soak/mutation.h"
#include "soak/random_keys.h"
#include "soak/watched_run.h"

namespace lettrova::soak {

namespace {

constexpr int BurstsAfterTheTour = 40;
constexpr std::string_view InkJetOnCom1 = "25 COM1";

// A way through a program that reads certain files.
struct Tour {
    // Searched for anywhere in the path, so ZIPS fits ./ZIPS.TXT, while a $ ties a name to the
    // path's end: LAB$ takes only paths that end in LAB.
    std::string files;  // a regular expression
    std::string program;
    std::string keys;  // or, without any, JOB.SCP is its script and it has no terminal
};

// Tours joins these fragments with '|', so they neither start nor end with one. They have to stand
// above Tours, which is built from them, because constants like these are initialized in the order
// of their definition.
const std::string Lists =
    "DIR|LAY$|DAT$|DBF$|ID.$|MASK|SUNDRY|LKU|CFG$|MEMBERS.INF|Z4PARMS|settings";
const std::string Texts = "MSG$|MNU$|SCR$|HLP$";
const std::string Printers = "PRINT|PRN$|BARCHARS|MCSIJ|FOXJET|DIR|settings";
const std::string Statements = "PS|PRE$|P0.$|2C0$|SCP$";

const Tour Tours[] = {
    {Lists + "|CAPS|ALT|zip-codes", "qz-maint",
     "{Up}{Home}{Down}{F3}{Ctrl-Y}1{Enter}mcKay{Alt-M}{F2}{Enter}{F2}12{Enter}Lee{F3}{Enter}{F3}"
     "{Enter}{F3}{Enter}05401{Enter}05401{Enter}{F8}{F2}{Enter}{F10}y{F7}a{Alt-F7}"},
    {Lists, "qz-maint", "{F4}{Down}m*{Enter}{Down}{Alt-L}{PgDn}{End}{PgUp}{Home}{Enter}{F7}a{F7}a"},
    {Lists + '|' + Texts, "qz-maint", "{F1}{Down}{Enter}{Esc}{Esc}{F8}{F1}{Esc}"},
    {Lists + '|' + Texts, "qz-main", "{F9}{F1}{Esc}{F10}{F2}{F4}+{F10}{F5}{F7}"},
    {Lists + '|' + Texts, "qz-laydf", "{Enter}"},
    {Lists + '|' + Texts, "qz-rendx", "c{Enter}{F4}{Enter}{F2}"},
    {Lists + "|SCP$|zip4", "qz-main", ""},
    {Lists + "|SCP$", "qz-rendx", ""},
    {Lists + "|SCP$|SDT$|zip4|CAS$|" + Printers, "qz-zsort", ""},
    {"SRT$|QXKAV|Z4PARMS|CAS$|zip4", "qz-kav", ""},
    {"CAS$", "qz-main", "{F6}y1y"},
    {"zip4|zip-codes", "qz-maint", "{F3}{Ctrl-F2}{Down}{Enter}{Ctrl-F3}054013101{Enter}{Ctrl-F4}"},
    {"LAB$|FRM$|BLKTB|" + Printers, "qz-maint", "{F5}y{Alt-F}{Enter}{F5}{F5}{F8}j"},
    {"SEL$", "qz-maint", "{Alt-S}a{F2}{Home}{Down}{Alt-S}b{F2}{End}{Alt-S}b{F7}"},
    {"SEL$", "qz-maint", "{Alt-S}{F4}{F7}"},
    {"SEL$", "qz-maint", "{Alt-S}b{F4}"},
    {"RPL$|DAT$|DBF$|LAY$", "qz-maint", "{Alt-G}{Alt-D}cca{Enter}"},
    {"ZIPS", "qz-maint", "{Alt-S}c{Down}{Enter}oZIPS.TXT{Enter}{F2}n{Home}"},
    {"LKU", "qz-maint", "{F3}{Down}{Down}{Down}{Down}{Down}{Down}{F8}{End}{Enter}{F9}"},
    {"LKU$", "qz-laydf", "{F3}y{F4}p{F2}"},
    {"DUP$", "qz-maint", "{F8}caa"},
    {"REC$", "qz-maint", "{Alt-D}bc"},
    {Lists, "qz-maint", "{F8}c{Enter}{Enter}{Enter}"},
    {"ALT", "qz-maint", "{F8}e{F3}x{F10}{F4}"},
    {"LBT$|LAB$|LAY$", "qz-lbdef", ""},
    {"FMT$|FRM$|LAY$", "qz-fmdef", ""},
    {Statements, "qz-ps3541", ""},
    {Statements, "qz-ps3602", ""},
    {Statements + '|' + Texts, "qz-ps3541", "{Enter}{F2}{Enter}{F6}"},
    {Statements + '|' + Texts, "qz-ps3602", "{Enter}{F2}{Enter}{F6}"},
    {"PS360", "qz-ps3602", "{Down}{Enter}{Enter}{Enter}{F2}"},
    {"BLKTB", "qz-tabed", "a{PgDn}{End}x{F2}"},
    {"IMAGES", "qz-lbcnv", "IMAGES.TXT{Enter}OUT.TXT{Enter}4{Enter}3{Enter}30{Enter}"},
};

// Keeps the order of the table. A file that no tour reads gives an empty vector.
std::vector<Tour> ToursThrough(const std::string& file) {
    std::vector<Tour> tours;
    std::ranges::copy_if(Tours, std::back_inserter(tours), [&](const Tour& tour) {
        return std::regex_search(file, std::regex(tour.files));
    });
    return tours;
}

// Chooses the list that is current while the tour runs. The first match wins: ./MEMBERS.DUP gives
// Members, ./WORDS.RPL gives Sundry through RPL$, and ./IMAGES.TXT matches nothing, so its list is
// drawn at random.
SampleList ListToUse(const std::string& file, Random& random) {
    using enum SampleList;
    const auto matches = [&](const char* names) {
        return std::regex_search(file, std::regex(names));
    };
    if (matches("MEMBERS|QXKAV|SEL$|zip4"))
        return Members;
    if (matches("SUPPLY"))
        return Suppliers;
    return matches("SUNDRY|LKU|ZIPS|RPL$|PRINT|MCSIJ|BARCHARS")
               ? Sundry
               : random.Pick(std::array{Members, Suppliers, Sundry});
}

}  // namespace

// Leaves out the files that no tour reads. DamageFile needs a subject from this list, since it
// picks among the subject's tours and must find at least one.
std::vector<std::string> FileNames() {
    std::vector<std::string> names;
    for (const auto& [path, contents] : Furniture()) {
        if (!ToursThrough(path).empty())
            names.push_back(path);
    }
    return names;
}

void DamageFile(Round& round) {
    Random& random = round.random;
    // Furnishing comes first, since it writes every file afresh and would undo the damage.
    Furnish(round.home, ListToUse(round.subject, random), random);
    std::string bytes = round.home.Read(round.subject);
    // A program reads only a little of a long file, which therefore takes more changes.
    const std::size_t most = random.OneIn(2) ? 2 : 4 + bytes.size() / 200;
    // At least one change is made. Half the time the limit is 2; otherwise it grows with the file,
    // so that 31000 bytes give 4 + 155 = 159, and from 59200 bytes on it stays at 300.
    for (auto count = 1 + random.Below(std::min<std::size_t>(most, 300)); count > 0; --count)
        round.story += Mutate(bytes, random) + "; ";
    round.home.Write(round.subject, bytes);
    // Furnish has put a printer on LPT1 in slot1, so this setting has to follow it.
    if (std::regex_search(round.subject, std::regex("MCSIJ|FOXJET")))
        round.home.Set("printers", "slot1", InkJetOnCom1);

    const std::vector<Tour> tours = ToursThrough(round.subject);
    const Tour& tour = random.Pick(tours);
    if (tour.keys.empty()) {
        // The script is read after the damage, so if JOB.SCP is the subject, its damaged text is
        // what runs.
        RunAlone(round, {tour.program, round.home.Read("JOB.SCP")});
        return;
    }
    Sitting sitting(round, {tour.program});
    sitting.Type(tour.keys);
    // Random keys follow until 40 bursts are typed, or until TypeBlindly returns false and ends
    // the loop early.
    for (int typed = 0; typed < BurstsAfterTheTour && sitting.TypeBlindly(RandomKeys(random));)
        ++typed;
    sitting.Finish();
}

}  // namespace lettrova::soak
