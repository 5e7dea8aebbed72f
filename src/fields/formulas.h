// Formulas on a layout: its variables, and the value and text of a calculated field.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "datastore/record.h"
#include "fields/formula_parser.h"
#include "fields/layout_fields.h"

namespace lettrova {

// --- Variables: the numeric and calculated fields are "A" to "Z" and then "a" to "z".

inline constexpr int MaxVariables = 52;

FieldNumbers VariableFields(const Screen& layout);

// By its place in VariableFields, from 0. A variable beyond the last name gets no letter but a
// character after "z".
char VariableLetter(int place);
char VariableLetterOf(const Screen& layout, FieldNumber field);

// "@" when the layout has no variable.
char LastVariableLetter(const Screen& layout);

// --- Values

FieldNumbers CircularFields(const Screen& layout);

// Empty for a field that has none yet.
std::string_view FormulaOf(const FieldDescriptor& field);

// A calculated field that comes after `ownLetter` is computed on the spot. Any other variable is
// taken from the record as it stands.
FormulaResult EvaluateFormula(std::string_view formula, char ownLetter, const Screen& layout,
                              const Record& record);

// The syntax alone, for a layout that has no records yet.
FormulaResult CheckFormula(std::string_view formula, char ownLetter, char lastVariable);

// --- Formats

enum class FormulaFormat : Byte {
    None,
    Whole,
    ZeroFilled,
    Money,
    NoDecimals,
    OneDecimal,
    TwoDecimals,
    ThreeDecimals,
};

// From Whole on.
inline constexpr std::array<std::string_view, 7> FormulaFormatNames = {
    "Whole #",   "Padded with 0's", "Money Format", "0 Decimal",
    "1 Decimal", "2 Decimal",       "3 Decimal"};

inline FormulaFormat FormatOf(const FieldDescriptor& field) {
    return static_cast<FormulaFormat>(field.tableOrFormat);
}

// Exactly `width` characters; nothing when the value does not fit.
std::optional<std::string> FormatFormulaValue(long double value, FormulaFormat format, int width);

// The bytes that a calculated field holds: zero bytes for 0, asterisks for an error.
std::string StoredFormulaResult(const FormulaResult& result, const FieldDescriptor& field);

}  // namespace lettrova
