// Second guesses at an address that the engine did not know.
#pragma once

#include <string>
#include <string_view>

namespace lettrova {

// On a rural route, the Spanish BUZON or BZN becomes BOX.
void TranslateRouteBox(std::string& line);

struct AddressAttempt {
    std::string line;
    std::string state;
};

// Mends the usual slips: full stops and hyphens, P O for PO, a split house number, a state with its
// letters swapped, and the word order of Puerto Rico. True when it is worth asking again.
bool RepairAddressLine(AddressAttempt& attempt);

// For 5, 9 or 11 digits; otherwise a blank. `deliveryPoint` counts only after a whole ZIP+4.
char PostnetCheckDigit(std::string_view zip, std::string_view deliveryPoint);

}  // namespace lettrova
