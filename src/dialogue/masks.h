// Input masks: the literal characters shown between the characters of a field.
#pragma once

#include <string>
#include <string_view>

#include "dialogue/records.h"

namespace lettrova {

inline constexpr std::string_view MaskFileName = "QX-MASK.TBL";

inline MaskTableRecord MaskTable;

// A missing file leaves every mask empty.
void LoadMaskTable();

// Empty for a number outside the table.
std::string_view MaskText(int maskNumber);

// The literals that stand before the last of the first `width` input positions.
int CountMaskLiterals(int maskNumber, int width);

// The text with the mask's literals put in, as far as the text reaches.
std::string InsertMaskLiterals(int maskNumber, std::string_view text);

// Lookup and calculated fields have a table or a format instead.
constexpr bool TakesMask(FieldType type) {
    return type != FieldType::Lookup && type != FieldType::Calculated;
}

// The cells that a field covers, its mask's literals included: on the screen, in the layout
// painter and on paper alike.
int DisplayWidth(const FieldDescriptor& field);
// The same for the field's first `width` positions.
int DisplayWidth(const FieldDescriptor& field, int width);

}  // namespace lettrova
