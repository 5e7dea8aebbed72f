// Proper case and vowel-drop abbreviation of names and addresses.
#pragma once

#include <string>

namespace lettrova {

// qzcaps.tbl lists the words that stay in capitals. ProperCase loads it when it first needs it.
void LoadCapsTable();
void FreeCapsTable();

// "PO BOX 12 MCDONALD" becomes "PO Box 12 McDonald"; with `allCaps`, plain upper case.
void ProperCase(std::string& text, bool allCaps = false);

// Drops vowels from the longest words until the text fits or none is left to drop.
void Abbreviate(std::string& text, int width);

}  // namespace lettrova
