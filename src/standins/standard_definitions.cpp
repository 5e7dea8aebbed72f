/*
 * Writes the text of a starting definition from a list's layout, in the form that ParseDefinition
 * takes. NameFields first settles how each input field is to be named; AddressRows or FormRows
 * then arranges those names into rows, and StandardDefinition puts the settings in front. The
 * field order of the layout is kept throughout, and AddressRows relies on it to find the city.
 */
#include <algorithm>

#include "console/text.h"
#include "print/definitions.h"
#include "standins/definition_text.h"

namespace lettrova::standins {

namespace {

struct NamedField {
    std::string caption;
    // Either the caption in braces or, when that will not do, the field's number among the input
    // fields.
    std::string item;  // how a definition names it
    FieldType type;
};

// A caption names a field only when it is plain, and the first of its kind.
std::vector<NamedField> NameFields(const Screen& layout) {
    std::vector<NamedField> fields;
    for (FieldNumber number = 1; number <= layout.FieldCount(); ++number) {
        if (!layout.GetField(number).IsInput())
            continue;
        std::string caption(WithoutOuterBlanks(GetFieldCaption(layout, number)));
        // The characters taken out have a meaning in definitions. A caption that loses one this
        // way is no longer used as a name, only as the printed caption.
        std::erase_if(caption, [](char c) { return Contains("{}\\=", c); });
        const bool usable = caption == WithoutOuterBlanks(GetFieldCaption(layout, number)) &&
                            !caption.empty() && IsLetter(caption.front()) &&
                            std::ranges::none_of(fields, [&](const NamedField& other) {
                                return CompareTextNoCase(other.caption, caption) == 0;
                            });
        fields.push_back({caption,
                          usable ? '{' + caption + '}' : Concat('{', fields.size() + 1, '}'),
                          layout.GetField(number).type});
    }
    return fields;
}

bool IsAddressLine(FieldType type) {
    return type == FieldType::Text || type == FieldType::Letters ||
           type == FieldType::AdditionalAddress || type == FieldType::DeliveryAddress ||
           type == FieldType::AlternateAddress;
}

// The lines in front of the city, with the parts of the name on one of them; then the city line.
std::vector<std::string> AddressRows(const std::vector<NamedField>& fields) {
    const auto state = std::ranges::find(fields, FieldType::State, &NamedField::type);
    // The city is taken to be the field just before the state. When the state comes first or is
    // missing, city equals state, which means that there is no city.
    const auto city = state == fields.begin() || state == fields.end() ? state : state - 1;

    std::string firstNames;
    std::string lastName;
    std::vector<std::string> rows;
    // Stops at four rows; the name row and the city row come on top of these, so a label has at
    // most six.
    for (auto field = fields.begin(); field != city && std::ssize(rows) < 4; ++field) {
        const std::string caption = UpperCaseAscii(field->caption);
        if (caption.starts_with("FIRST") || caption.starts_with("MIDDLE"))
            firstNames += field->item + ' ';
        else if (caption.starts_with("LAST"))
            lastName = field->item;
        else if (field->type == FieldType::Suite && !rows.empty())
            rows.back() += ' ' + field->item;
        else if (IsAddressLine(field->type))
            rows.push_back('|' + field->item);
    }
    // The name goes first wherever its fields stand in the layout. "First name" and "Last name"
    // give "|{First name} {Last name}".
    if (!firstNames.empty() || !lastName.empty())
        rows.insert(rows.begin(), '|' + firstNames + lastName);

    if (state != fields.end()) {
        const auto zip = std::ranges::find_if(fields, IsZipType, &NamedField::type);
        rows.push_back(Concat('|', city == state ? "" : city->item + ' ', state->item,
                              zip == fields.end() ? "" : ' ' + zip->item));
    }
    // Without a name, address line or state, the first field stands in, so only a list with no
    // input fields gives no rows.
    if (rows.empty() && !fields.empty())
        rows.push_back('|' + fields.front().item);
    return rows;
}

std::vector<std::string> FormRows(const std::vector<NamedField>& fields) {
    // Two rows are taken by the heading and the blank row below it.
    constexpr std::size_t FieldsDown = MaxFormLines - 2;
    std::vector<std::string> rows = {"|{#list} {#record} {#date}", "|"};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Columns start at 1, 71, 141 and so on. Field FieldsDown, counted from 0, goes back to
        // the first field row with {>71} in front.
        const auto column = static_cast<int>(i / FieldsDown) * 70 + 1;
        if (i < FieldsDown)
            rows.emplace_back("|");
        rows[2 + i % FieldsDown] += Concat(column > 1 ? Concat("{>", column, '}') : "",
                                           PadRight(fields[i].caption, 18), ' ', fields[i].item);
    }
    return rows;
}

}  // namespace

std::vector<std::string> StandardDefinition(DefinitionKind kind, const Screen& layout) {
    const std::vector<NamedField> fields = NameFields(layout);
    const bool label = kind == DefinitionKind::Label;
    const std::vector<std::string> rows = label ? AddressRows(fields) : FormRows(fields);

    // The rows reach MaxFormLines once the first column is full, and from then on the form gets
    // the full width for further columns.
    const int formWidth = rows.size() < MaxFormLines ? 80 : MaxRowWidth;
    std::vector<std::string> text = {
        "# Each line that begins with | is a row. {Caption} is a field of the list.",
        "# The printer is a slot from 1 to 4, or 5 for a file.",
        label ? "name = Address label" : "name = Record sheet [FF]", "printer = 1",
        Concat("width = ", label ? 40 : formWidth)};
    // Labels have at least five lines: three rows still give 5, six rows give 6.
    if (label)
        text.insert(text.end(), {Concat("lines = ", std::max<std::size_t>(rows.size(), 5)),
                                 "between = 1", "across = 1", "barcode = no"});
    text.emplace_back();
    text.insert(text.end(), rows.begin(), rows.end());
    return text;
}

}  // namespace lettrova::standins
