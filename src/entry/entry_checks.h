// The checks on RecordBuffer before it is saved, and the link to the ZIP-code directory.
//
// A check gives the field that the operator wants to type again, or nothing.
#pragma once

#include <optional>

#include "dialogue/screen.h"

namespace lettrova {

// When a list is opened: the directory then fits its city names to the layout's City field.
void SendCityFieldWidth(const Screen& layout);

enum class CityCheck {
    BeforeSaving,  // goes on to CheckKeyFields
    Scanning,      // shows the record before it asks; F10 sets CancelRequested
};

// Offers to correct a city or state that is not that of the ZIP code after it. The ZIP+4 engine,
// when it is there, does this better, and the check is left to it.
std::optional<FieldNumber> CheckCityState(CityCheck check);

// Right after a ZIP field has been typed: fills in its city and state without asking.
std::optional<FieldNumber> FillCityState(FieldNumber zipField);

// Asks about an index whose first field is empty.
std::optional<FieldNumber> CheckKeyFields();

}  // namespace lettrova
