/*
 * Converts between a record's stored bytes and display text. Reading goes through RawText, which
 * chooses the source by field type, and then trims, flips or reorders the result; writing cuts,
 * aligns and reorders it before it reaches the record. Both directions must agree on the date
 * order, since each undoes the other's rotation.
 */
#include "datastore/field_values.h"

#include <algorithm>

#include "console/dates.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/words.h"
#include "datastore/list_layout.h"
#include "datastore/lookup_table.h"
#include "dialogue/field_types.h"
#include "dialogue/masks.h"

namespace lettrova {

namespace {

constexpr std::size_t LongestFieldText = decltype(FieldDescriptor::text)::Capacity;
constexpr std::size_t LongestZipText = 14;
constexpr int YearLength = 2;

std::string RawText(const FieldDescriptor& field, bool rawLookup, const Record& record) {
    switch (field.type) {
        case FieldType::RecordNumber: return PadLeft(LongToText(CurrentRecNo), field.width);
        case FieldType::DateAdded:
        case FieldType::DateChanged:
            return PadRight(RecordDateText(field.type, record), field.width);
        case FieldType::Lookup:
            if (!rawLookup) {
                // The looked-up text starts with the entry number, which is cut off, and the width
                // shrinks by the same amount.
                return PadRight(ReadLookupText(field, record).substr(LookupNumberWidth),
                                field.width - LookupNumberWidth);
            }
            [[fallthrough]];
        default: return std::string(StoredFieldText(field, record).substr(0, LongestFieldText));
    }
}

// Decides on which side PutRecordFieldText puts the blanks.
bool IsRightAligned(FieldType type) {
    return type == FieldType::Numeric || type == FieldType::RepeatCount ||
           type == FieldType::WalkingSequence || type == FieldType::Calculated ||
           type == FieldType::Lookup;
}

// These are worked out for display and have no text in the record.
bool IsDerived(FieldType type) {
    return type == FieldType::RecordNumber || type == FieldType::DateAdded ||
           type == FieldType::DateChanged;
}

}  // namespace

std::string GetRecordFieldText(const FieldDescriptor& field, FieldTextOptions options,
                               const Record& record) {
    std::string text = RawText(field, options.rawLookup, record);
    if (options.keepWidth)
        ControlsToBlanks(text);
    else
        TrimTrailingBlanks(text);
    if (options.flipName)
        text = FlipNameText(text);
    // Turns 240315 into 031524. A text of another length, such as a trimmed blank date, stays as
    // it is. DateAdded and DateChanged are not turned, because RecordDateText already gives them
    // in display order.
    if (field.type == FieldType::Date && text.size() == DateWidth)
        std::rotate(text.begin(), text.begin() + YearLength, text.end());
    return text;
}

void PutRecordFieldText(const FieldDescriptor& field, std::string_view text, Record& record) {
    if (IsDerived(field.type))
        return;
    const Bytes stored = record.Slice(field.offset, field.StoredWidth());
    // Text that is too long loses its end, even in a right-aligned field.
    text = text.substr(0, stored.size());

    // `text` may be a view of these very bytes, so it is moved before the rest is blanked.
    const std::size_t start = IsRightAligned(field.type) ? stored.size() - text.size() : 0;
    // In a right-aligned field of width 6, "42" starts at offset 4 and the four bytes before it
    // become blanks; left-aligned, it starts at 0 and blanks follow.
    const Bytes value = stored.subspan(start, text.size());
    std::string_view::traits_type::move(value.data(), text.data(), text.size());
    std::fill(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(start), ' ');
    std::ranges::fill(stored.subspan(start + value.size()), ' ');
    // Turns MMDDYY back into YYMMDD inside the record, but only for a full-width date.
    if (field.type == FieldType::Date && value.size() == DateWidth)
        std::rotate(value.begin(), value.end() - YearLength, value.end());
}

std::string ApplyFieldMask(const FieldDescriptor& field, std::string_view text) {
    const std::string masked =
        field.mask == NoMask ? std::string(text) : InsertMaskLiterals(field.mask, text);
    // Cut after masking, since the literals make the text longer.
    return masked.substr(0, LongestFieldText);
}

std::string FlipNameText(std::string_view text) {
    const std::size_t separator = text.find(NameFlipCharacter);
    if (separator == std::string_view::npos)
        return std::string(text);
    // Splits at the first flip character. Blanks after the first name are dropped, so the result
    // can be shorter than the field even when the width was to be kept.
    std::string name =
        Concat(WithoutTrailingBlanks(text.substr(separator + 1)), ' ', text.substr(0, separator))
            .substr(0, LongestFieldText);
    // With nothing after the separator, "SMITH^" becomes " SMITH", and the joining blank must go.
    TrimLeadingBlanks(name);
    return name;
}

std::string RecordDateText(FieldType which, const Record& record) {
    const RecordPrefix& prefix = record.Prefix();
    std::string text =
        PackedDateText(which == FieldType::DateAdded ? prefix.added : prefix.changed);
    std::erase(text, '/');
    return text;
}

std::string GetRecordZipText(int length) {
    // A list without a ZIP field gives an empty text.
    if (!SpecialFields.zip)
        return {};
    const std::string zip = GetRecordFieldText(*SpecialFields.zip).substr(0, LongestZipText);
    // The length counts mask literals too: if the mask puts a hyphen after five digits, a length
    // of 6 gives "12345-".
    return SliceText(ApplyFieldMask(*SpecialFields.zip, zip), 1, length);
}

}  // namespace lettrova
