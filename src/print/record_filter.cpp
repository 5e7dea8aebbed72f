#include "print/record_filter.h"

#include <algorithm>

#include "console/proper_case.h"
#include "console/text.h"
#include "console/words.h"

namespace lettrova {

namespace {

using enum FieldType;

bool MayBeMixedCase(FieldType type) {
    return type != State && !IsZipType(type) && type != CarrierRoute && type != Footnote &&
           type != AddressRecordType;
}

// A date is kept because its text without the zero is no longer one it can be stored as, and a
// delivery point because bar codes read it as two digits.
bool MayLoseLeadingZeros(FieldType type) {
    return type != None && !IsZipType(type) && type != RepeatCount && type != CarrierRoute &&
           type != Date && type != DeliveryPoint;
}

}  // namespace

void ApplyFilterOptions(std::string& value, FieldType type, const FilterOptionSet& options) {
    const auto unwanted = [&options](char c) { return Contains(options.characters, c); };
    if (options.stripHighBit)
        StripHighBits(value);
    if (options.stripControls)
        RemoveControls(value);
    if (options.blankCharacters)
        std::ranges::replace_if(value, unwanted, ' ');
    else if (!options.characters.empty())
        std::erase_if(value, unwanted);
    if (options.removeLeadingBlanks)
        TrimLeadingBlanks(value);
    if (options.compressBlanks)
        value = RespaceWords(value, 1);
    if (options.allCaps || (options.mixedCase && MayBeMixedCase(type)))
        ProperCase(value, options.allCaps);
    if (options.removeLeadingZeros && MayLoseLeadingZeros(type))
        value.erase(0, value.find_first_not_of('0'));
}

}  // namespace lettrova
