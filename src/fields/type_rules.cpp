/*
 * Decides whether a field may take a type and, if so, changes its descriptor. RetypeField asks
 * FindRefusal first and assigns only when that finds no objection, so a refused field keeps its
 * old settings. The refusals are views of string literals and stay valid after the call.
 */
#include "fields/type_rules.h"

#include <algorithm>
#include <array>

namespace lettrova {

namespace {

// Both bounds are allowed widths. A type without a row may have any width.
struct WidthRule {
    FieldType type;
    int least;
    int most;
    std::string_view refusal;
};

constexpr std::array<WidthRule, 7> WidthRules = {{
    {FieldType::State, 2, 2, "State fields must be 2 characters wide"},
    {FieldType::Zip, 5, 5, "ZIP Code fields must be 5 characters wide"},
    {FieldType::ZipPlus4, 9, 10, "ZIP+4 fields must be 9 or 10 characters"},
    {FieldType::Date, 6, 6, "Date fields must be 6 characters wide"},
    {FieldType::Boolean, 1, 1, "Boolean fields must be 1 character wide"},
    {FieldType::CarrierRoute, 4, 5, "CR fields must be 4 or 5 characters wide"},
    {FieldType::MatchCode, 0, MaxMatchCodeWidth, "Match Fields must be less than 40 characters"},
}};

// The types that are refused at any width come before the table. A field 5 wide may become Zip or
// CarrierRoute, but not State, which needs 2, nor ZipPlus4, which needs 9 or 10.
std::optional<std::string_view> FindRefusal(const Screen& layout, int width, FieldType type) {
    if (type == FieldType::Lookup)
        return LookupMustBeBuilt;
    if (type == FieldType::Calculated)
        return "Math fields must be built";
    if (type == FieldType::Counter && layout.FindField(FieldType::Counter))
        return "Only 1 Counter field is allowed";

    const auto rule = std::ranges::find(WidthRules, type, &WidthRule::type);
    if (rule != WidthRules.end() && (width < rule->least || width > rule->most))
        return rule->refusal;
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> RetypeField(Screen& layout, FieldNumber number, FieldType type) {
    FieldDescriptor& field = layout.GetField(number);
    if (const std::optional<std::string_view> refusal = FindRefusal(layout, field.width, type))
        return refusal;

    field.SetType(type);
    field.fieldClass = ClassOfType(type);
    if (type == FieldType::Date)
        field.mask = DateMask;
    if (type == FieldType::MatchCode)
        field.text = "";  // or a value typed earlier would be read as the definition
    return std::nullopt;
}

}  // namespace lettrova
