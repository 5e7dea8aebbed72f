// The layout of the current list, and what is derived from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogue/screen.h"

namespace lettrova {

inline Screen ListLayout;

// Loads CurrentList's layout. False, after telling the operator, when the list has none or it is
// damaged: fields outside the record, or a record length that is not the list's.
bool LoadListLayout();

// A field's caption, padded with "_" or cut to `width`.
std::string GetLayoutFieldCaption(FieldNumber field, int width);

// "Record Number", then one line for each index that CurrentList defines.
std::vector<std::string> BuildIndexCaptions(const Screen& layout, int width);

// The record number, and on a date-stamped layout the last action and the two dates, as extra
// fields at the end of ListLayout. Adding them moves the fields in memory; their numbers stay.
void AddStatusFields();
void RemoveStatusFields();

// Copies of the first field of each addressing role.
struct SpecialFieldTable {
    std::optional<FieldDescriptor> carrierRoute, firstFlag, secondFlag, zip, city, state;
    std::optional<FieldDescriptor> deliveryAddress, deliveryPoint, alternateAddress;
    bool sameAddressWidth = false;  // of the delivery and the alternate address
};
inline SpecialFieldTable SpecialFields;

// Fill the roles that are still empty. On the way they re-type fields in memory: the first of two
// delivery addresses becomes AlternateAddress, and a ZIP+4 field that a search passes becomes Zip.
void ScanSpecialFields(Screen& screen);
void LocateSpecialFields(Screen& screen);

// Looks in `screen`, then in ListLayout.
FieldDescriptor* FindFieldByType(Screen& screen, FieldType type);

}  // namespace lettrova
