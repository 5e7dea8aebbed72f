// The options of ZIP+4 coding, and their file Z4PARMS.TXT.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lettrova {

// Each switch is the letter that the file holds; only 'Y' turns it on.
struct CodingOptionSet {
    char skipCoded = 'N';        // a run leaves out the records that are already coded
    char clearAddOn = 'Y';       // a record that cannot be coded loses its old add-on
    char mixedCase = 'N';        // addresses are written in proper case
    char standardAddress = 'Y';  // the standardized address is written back
    char standardCity = 'Y';
    char routeNumbers = 'Y';  // otherwise a route that begins with a digit begins with "CR"
    char smallTown = 'N';     // the address is left alone after a small-town default

    // The list processor's name; then the mailer's name, street, and city, state and ZIP.
    std::array<std::string, 4> mailer;
};
inline CodingOptionSet CodingOptions;

inline constexpr int MailerLineWidth = 30;

// The SET variables of a script's [KAV] section.
inline constexpr std::string_view CodingScriptNames =
    "SKIP CLEAR MIXED STAND_ADDR STAND_CITY CR_NUMBERS SMALL_TOWN NAME MAILER ADDRESS CITYSTZIP "
    "OPTIMUM";
inline constexpr std::string_view CodingScriptDefaults = "N Y N Y Y Y Y X X X X Y";

// Options that the file lacks keep their values; a missing file is made from them.
void ReadCodingOptions();
void WriteCodingOptions();

// Takes the options from the operator or, while a script runs, from its SET lines, and saves them.
// False when the screen was left with F10.
bool EditCodingOptions();

}  // namespace lettrova
