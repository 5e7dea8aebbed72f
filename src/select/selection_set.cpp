/*
 * Creates criteria, keeps them in a set and finds the layout fields they belong to. A criterion
 * remembers its field by offset; FindLayoutFieldAtOffset turns that back into a field number, from
 * which MultiFields goes on to the like fields. Adding, deleting and clearing through SelectionSet
 * keeps includeHidden in step with the Hidden criteria.
 */
#include "select/selection_set.h"

#include <algorithm>

#include "console/text.h"

namespace lettrova {

namespace {

bool IsStatusField(const FieldDescriptor& field) {
    // Relies on the order of FieldType: LastAction and whatever follows it count as status fields.
    return field.type >= FieldType::LastAction;
}

}  // namespace

std::optional<Operator> OperatorOfShortcut(char character) {
    // A character's place plus one is the operator's value, so both strings must follow the enum.
    // The brace { at index 4 gives 5, AtMost, and so does E. The blanks hold the places of
    // operators without a symbol, which puts 0 at 11, IsEmpty.
    constexpr std::string_view Symbols = "=<>/{}R   0";
    constexpr std::string_view Letters = "ABCDEFGHIJKLMN";
    for (const std::string_view shortcuts : {Symbols, Letters}) {
        const std::size_t place = shortcuts.find(UpperCaseAscii(character));
        if (character != ' ' && place != std::string_view::npos)
            return static_cast<Operator>(place + 1);
    }
    return std::nullopt;
}

Criterion NewCriterion(const FieldDescriptor& field, Operator op, std::string_view value,
                       std::string_view thruValue) {
    const int star = FindTextFrom("*", value);
    return {.op = op,
            .value = UpperCaseText(value),
            .thruValue = UpperCaseText(thruValue),
            .type = field.type,
            .offset = field.offset,
            .tableOrFormat = field.tableOrFormat,
            .compareLength = star > 0 ? star : field.StoredWidth()};
}

std::optional<FieldNumber> FindLayoutFieldAtOffset(const Screen& layout, int offset) {
    for (const FieldDescriptor& field : layout.fields) {
        if (field.IsInput() && field.offset == offset)
            return layout.GetFieldNumber(field);
    }
    return std::nullopt;
}

std::vector<FieldNumber> MultiFields(const Screen& layout, FieldNumber first, int width) {
    std::vector<FieldNumber> fields;
    for (FieldNumber number = first + 1; number <= layout.FieldCount(); ++number) {
        const FieldDescriptor& field = layout.GetField(number);
        if (!field.IsInput())
            continue;
        // The first unlike input field ends the run, even if like ones follow: widths 5, 5, 8, 5
        // after a first field of 5 give two fields. Fields that take no input are merely passed
        // over.
        if (field.StoredWidth() != width || field.row < layout.GetField(first).row ||
            IsStatusField(field))
            break;
        fields.push_back(number);
    }
    return fields;
}

// The pointer leads into criteria, so adding or deleting a criterion may invalidate it.
const Criterion* SelectionSet::TableCriterion() const {
    const auto found = std::ranges::find_if(criteria, UsesTable, &Criterion::op);
    return found == criteria.end() ? nullptr : &*found;
}

void SelectionSet::AddCriterion(Criterion criterion) {
    includeHidden |= criterion.op == Operator::Hidden;
    criteria.push_back(std::move(criterion));
}

void SelectionSet::DeleteCriterion(int index) {
    // Copied because the criterion is gone after the erase. Another Hidden criterion may remain,
    // hence the count.
    const Operator op = criteria.at(index).op;
    criteria.erase(criteria.begin() + index);
    if (op == Operator::Hidden)
        includeHidden = std::ranges::count(criteria, op, &Criterion::op) > 0;
}

void SelectionSet::ClearCriteria() {
    criteria.clear();
    includeHidden = false;
}

}  // namespace lettrova
