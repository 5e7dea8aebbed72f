/*
 * Decides whether a record meets a list of criteria. The constructor turns each criterion into a
 * Test, and EvaluateCriteriaRing runs these in order through Passes. Passes answers tests of the
 * whole record itself; for the others it calls TakeValue and then ValuePasses at each offset.
 * Those two hand the field's text over in value_, so TakeValue must come first and one matcher
 * must not work on two records at the same time.
 */
#include "select/criteria_matcher.h"

#include <algorithm>

#include "console/numbers.h"
#include "console/text.h"
#include "console/words.h"
#include "datastore/field_values.h"
#include "select/zip_prefixes.h"

namespace lettrova {

namespace {

// Padding both sides to one width makes text order agree with number order: "      42" sorts
// before "     100", while "42" would sort after "100".
constexpr int RecordNumberWidth = 8;

// YYMMDD, as date fields are stored; empty for no date.
std::string StatusDateText(PackedDate date) {
    if (!date.IsSet())
        return {};
    const DateRecord parts = date.Unpack();
    // 9 March 2005 gives 5 * 10000 + 300 + 9 = 50309, and the zero fill makes it 050309.
    return ZeroFilled(parts.year % 100 * 10000 + parts.month * 100 + parts.day, 6);
}

// Puts the text's wildcards into the value, so that the two agree at those places.
void CopyWildcards(std::string_view text, std::string& value) {
    // For SM* the value SMITH becomes SM* and so equals the criterion. A value shorter than the
    // star's place is filled with null characters, so S does not turn into a match.
    if (const std::size_t star = text.find('*'); star != std::string_view::npos) {
        value.resize(star);
        value += '*';
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '?') {
            // A value that ends before the question mark is lengthened, so A? also matches a lone
            // A.
            value.resize(std::max(value.size(), i + 1));
            value[i] = '?';
        }
    }
}

// FromThru includes both bounds, and nothing passes when the lower one is above the upper. Only
// that operator looks at thru; the default covers Equal.
template <typename T>
bool Compare(Operator op, const T& value, const T& bound, const T& thru) {
    switch (op) {
        case Operator::Less: return value < bound;
        case Operator::Greater: return value > bound;
        case Operator::NotEqual: return value != bound;
        case Operator::AtMost: return value <= bound;
        case Operator::AtLeast: return value >= bound;
        case Operator::FromThru: return bound <= value && value <= thru;
        default: return value == bound;
    }
}

}  // namespace

CriteriaMatcher::CriteriaMatcher(const Criteria& criteria, const Screen& layout, TableSet table)
    : table_(std::move(table)) {
    for (const Criterion& criterion : criteria)
        tests_.push_back(Prepare(criterion, layout));
    // The first input field of a ZIP type is the one that gets checked. In a layout without one,
    // no record passes ValidZip and each one passes InvalidZip.
    const auto zip = std::ranges::find_if(layout.fields, [](const FieldDescriptor& field) {
        return field.IsInput() && IsZipType(field.type);
    });
    if (zip != layout.fields.end())
        zipField_ = *zip;
}

CriteriaMatcher::Test CriteriaMatcher::Prepare(const Criterion& criterion, const Screen& layout) {
    Test test{criterion};
    // Only the comparing operators get the padding that TakeValue gives to the record's number.
    // Contains and Without look for the digits as typed.
    if (test.type == FieldType::RecordNumber && test.op <= Operator::FromThru) {
        test.value = PadLeft(test.value, RecordNumberWidth);
        test.thruValue = PadLeft(test.thruValue, RecordNumberWidth);
    }
    if (test.type == FieldType::CarrierRoute && Contains(test.value, '*'))
        RemoveBlanks(test.value);

    // A star or question mark counts only in a typed field value; in a table's name it stays an
    // ordinary character.
    test.wildcards =
        TakesFieldValue(test.op) && test.value.find_first_of("*?") != std::string::npos;
    // With a wildcard in them both sides would read as 0, and every record would be equal.
    const bool amount = IsAmountType(test.type);
    test.numeric = amount && !test.wildcards;
    // Right-aligned, as it is typed, 4* would find only the numbers of two characters.
    test.leftAligned = amount && test.wildcards && Contains(test.value, '*');
    if (test.leftAligned)
        TrimLeadingBlanks(test.value);
    test.amount = ParseAmount(test.value);
    test.thruAmount = ParseAmount(test.thruValue);
    test.length = ParseNumber(test.value);
    test.sound = SoundexCode(test.value);

    // Before AND, the first field that fails settles the answer.
    test.offsets = {test.offset};
    // The test's own offset stays first. If no input field of the layout lies there, it is the
    // only one tried.
    if (const std::optional<FieldNumber> own = FindLayoutFieldAtOffset(layout, test.offset);
        own && test.multi && test.connector == Connector::Or) {
        for (const FieldNumber field : MultiFields(layout, *own, test.compareLength))
            test.offsets.push_back(layout.GetField(field).offset);
    }
    return test;
}

bool CriteriaMatcher::EvaluateCriteriaRing(const Record& record, RecordNumber number) {
    bool result = true;
    for (const Test& test : tests_) {
        result = Passes(test, record, number);
        // With a true and b false, "a AND b OR c" goes on past both and c decides. The connector
        // of the last criterion has no effect, as the loop ends there anyway.
        if (result == (test.connector == Connector::Or))
            break;
    }
    return result;
}

bool CriteriaMatcher::Passes(const Test& test, const Record& record, RecordNumber number) {
    // This must come before the next check, since Hidden also counts as concerning the whole
    // record and would be answered there as an invalid ZIP.
    if (test.op == Operator::Hidden)
        return StateOf(record) == RecordState::Hidden;
    if (ConcernsWholeRecord(test.op))
        return IsValidUspsZip(record) == (test.op == Operator::ValidZip);
    return std::ranges::any_of(test.offsets, [&](int offset) {
        TakeValue(test, offset, record, number);
        return ValuePasses(test);
    });
}

void CriteriaMatcher::TakeValue(const Test& test, int offset, const Record& record,
                                RecordNumber number) {
    switch (test.type) {
        case FieldType::RecordNumber: value_ = RightAligned(number, RecordNumberWidth); break;
        case FieldType::DateAdded: value_ = StatusDateText(record.Prefix().added); break;
        case FieldType::DateChanged: value_ = StatusDateText(record.Prefix().changed); break;
        default:
            // A field of blanks becomes empty here, which HasData and IsEmpty rely on. Upper case
            // matches the values that NewCriterion has stored.
            value_ = WithoutTrailingBlanks(record.Text(offset, test.compareLength));
            std::ranges::transform(value_, value_.begin(), UpperCaseChar);
    }
    // Trimming has to come before the wildcards, whose places are counted from the first
    // character: "  42" becomes 42 and then 4*, which equals the criterion 4*.
    if (test.leftAligned)
        TrimLeadingBlanks(value_);
    if (test.wildcards)
        CopyWildcards(test.value, value_);
}

bool CriteriaMatcher::ValuePasses(const Test& test) const {
    switch (test.op) {
        case Operator::Contains: return Contains(value_, test.value);
        case Operator::Without: return !Contains(value_, test.value);
        case Operator::HasData: return !value_.empty();
        case Operator::IsEmpty: return value_.empty();
        case Operator::LongerThan: return Length(value_) > test.length;
        case Operator::ShorterThan: return Length(value_) < test.length;
        case Operator::SoundsLike: return SoundexCode(value_) == test.sound;
        case Operator::InTable: return table_.InTableSet(value_);
        case Operator::NotInTable: return !table_.InTableSet(value_);
        default:
            // Amounts compare as numbers, so 9 is less than 10; as text it would be greater.
            return test.numeric
                       ? Compare(test.op, ParseAmount(value_), test.amount, test.thruAmount)
                       : Compare(test.op, value_, test.value, test.thruValue);
    }
}

bool CriteriaMatcher::IsValidUspsZip(const Record& record) const {
    return zipField_ && HasValidZipPrefix(StoredFieldText(*zipField_, record));
}

}  // namespace lettrova
