// The record filter: the cleaning that the filter tool applies to fields, and labels to their
// lines.
#pragma once

#include <string>

#include "dialogue/field_types.h"

namespace lettrova {

struct FilterOptionSet {
    bool stripHighBit = true;
    bool stripControls = true;
    std::string characters;        // taken out of the value
    bool blankCharacters = false;  // they become blanks instead
    bool removeLeadingBlanks = false;
    bool compressBlanks = false;
    bool allCaps = false;
    bool mixedCase = false;
    bool removeLeadingZeros = false;
};
inline FilterOptionSet FilterOptions;

// While it is set, the lines of labels and forms are filtered too.
inline bool FilterChosen = false;

// Codes keep their capitals and their leading zeros. A line of output has the type None.
void ApplyFilterOptions(std::string& value, FieldType type,
                        const FilterOptionSet& options = FilterOptions);

}  // namespace lettrova
