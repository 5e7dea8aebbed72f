/*
 * Gives letters to the amount fields of a layout, evaluates formulas over them and turns the
 * results into the characters that a field stores. ReadFormula parses and calls back for each
 * letter; the callback takes the value from the record or evaluates a later field's formula in the
 * same way. A letter stands for a place in VariableFields, so adding or moving an amount field
 * changes what existing formulas refer to.
 */
#include "fields/formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/field_values.h"

namespace lettrova {

namespace {

constexpr std::string_view NoFormulaYet = "@";
constexpr std::string_view CommaMask =
    "###,###,###,###,###,###,###,###,###,###,###,###,###,###,###,###";

// The inverse of VariableLetter: "A" is 0, "Z" is 25, "a" is 26 and "c" is 28.
int PlaceOfLetter(char letter) {
    return IsUpper(letter) ? letter - 'A' : letter - 'a' + LettersInAlphabet;
}

// One formula and all that it pulls in.
class Evaluation {
public:
    Evaluation(const Screen& layout, const Record& record, char outerLetter)
        : layout_(layout),
          record_(record),
          outerLetter_(outerLetter),
          variables_(VariableFields(layout)) {}

    FormulaResult Evaluate(std::string_view formula, char ownLetter) {
        return ReadFormula(formula, FormulaUse::Evaluate,
                           [this, ownLetter](char letter) { return Variable(letter, ownLetter); });
    }

private:
    // Capitals sort before small letters, so comparing letters compares places. Only a letter
    // after ownLetter is evaluated, so nested formulas always look further on and the recursion
    // ends. If A is "B+1" and B is "A*2", evaluating A computes B, which takes A from the record
    // and marks it circular because A is outerLetter_.
    std::optional<FormulaResult> Variable(char letter, char ownLetter) {
        const int place = PlaceOfLetter(letter);
        if (letter > layout_.window.lastVariable || place >= std::ssize(variables_))
            return std::nullopt;

        const FieldDescriptor& field = layout_.GetField(variables_[place]);
        if (field.type != FieldType::Calculated || letter <= ownLetter) {
            return FormulaResult{.value = ParseAmount(GetRecordFieldText(field, {}, record_)),
                                 .circular = letter == ownLetter || letter == outerLetter_};
        }
        if (!computed_.contains(letter))
            computed_.emplace(letter, Evaluate(FormulaOf(field), letter));
        return computed_.at(letter);
    }

    const Screen& layout_;
    const Record& record_;
    const char outerLetter_;
    const FieldNumbers variables_;
    std::map<char, FormulaResult> computed_;  // or a chain of formulas would take exponential time
};

// A negative count gives an empty text, so fields narrower than their decimals need no test of
// their own.
std::string LastCharacters(std::string_view text, int count) {
    return std::string(text.substr(Length(text) - std::clamp(count, 0, Length(text))));
}

// Empty for a format that has none.
std::string MaskOf(FormulaFormat format, int width) {
    // At width 8, two decimals leave 5 characters for the whole part: "#,###" and ".##" make
    // "#,###.##".
    const auto withDecimals = [width](std::string_view decimals) {
        return Concat(LastCharacters(CommaMask, width - Length(decimals)), decimals);
    };
    switch (format) {
        case FormulaFormat::Whole: return PadRight("", width, '#');
        case FormulaFormat::ZeroFilled: return PadRight("@", width, '#');
        case FormulaFormat::Money:
            return "-$" + LastCharacters(Concat(CommaMask, ".##"), width - 2);
        case FormulaFormat::NoDecimals:
            // One character longer than the width, for the closing point that FormatFormulaValue
            // takes off again: width 6 gives "##,###.".
            return Concat('#', LastCharacters(CommaMask, width - 1), '.');
        case FormulaFormat::OneDecimal: return withDecimals(".#");
        case FormulaFormat::TwoDecimals: return withDecimals(".##");
        case FormulaFormat::ThreeDecimals: return withDecimals(".###");
        default: return {};
    }
}

// As many decimals as the width has room for. A whole part that is too long is not cut.
std::string PlainDecimalText(long double value, int width) {
    constexpr int TrustedDigits = std::numeric_limits<long double>::digits10 - 1;
    const int wholeLength = Length(RealToText(std::trunc(value), 0, 0));
    if (wholeLength > width)
        return RealToText(value, 0, 0);
    const int decimals = std::clamp(TrustedDigits - wholeLength, 1, std::max(width, 1));
    const std::string text = RealToText(value, 0, decimals);
    // Rounding can lengthen the whole part: 9.99 at width 1 becomes "10.0". Keeping both digits
    // before the point makes FormatFormulaValue refuse the value, where a cut to the width would
    // show "1".
    return PadRight(text, std::max(width, static_cast<int>(text.find('.'))), '0');
}

}  // namespace

FieldNumbers VariableFields(const Screen& layout) {
    return InputFieldsWhere(layout,
                            [](const FieldDescriptor& field) { return IsAmountType(field.type); });
}

char VariableLetter(int place) {
    place = std::min(place, MaxVariables);
    return static_cast<char>(place < LettersInAlphabet ? 'A' + place
                                                       : 'a' + place - LettersInAlphabet);
}

char VariableLetterOf(const Screen& layout, FieldNumber field) {
    // A field that is no variable gets the letter after the last one, "D" on a layout with three.
    const FieldNumbers variables = VariableFields(layout);
    return VariableLetter(
        static_cast<int>(std::ranges::find(variables, field) - variables.begin()));
}

char LastVariableLetter(const Screen& layout) {
    const auto count = static_cast<int>(VariableFields(layout).size());
    // Without variables the place is -1, the character before "A". It sorts below every letter, so
    // none is accepted as a variable.
    return VariableLetter(std::min(count, MaxVariables) - 1);
}

FieldNumbers CircularFields(const Screen& layout) {
    return InputFieldsWhere(layout, [](const FieldDescriptor& field) {
        return field.type == FieldType::Calculated && field.circular;
    });
}

std::string_view FormulaOf(const FieldDescriptor& field) {
    return field.text == NoFormulaYet ? std::string_view() : WithoutTrailingBlanks(field.text);
}

FormulaResult EvaluateFormula(std::string_view formula, char ownLetter, const Screen& layout,
                              const Record& record) {
    return Evaluation(layout, record, ownLetter).Evaluate(formula, ownLetter);
}

FormulaResult CheckFormula(std::string_view formula, char ownLetter, char lastVariable) {
    return ReadFormula(formula, FormulaUse::Check, [=](char letter) {
        // Any known letter counts as 1. Only the formula's own letter is circular here, as a
        // circle through another field's formula needs the layout to be seen.
        const FormulaResult variable{.value = 1, .circular = letter == ownLetter};
        return letter <= lastVariable ? std::optional(variable) : std::nullopt;
    });
}

std::optional<std::string> FormatFormulaValue(long double value, FormulaFormat format, int width) {
    std::string mask = MaskOf(format, width);
    // The mask can be cut just before a group: width 7 with two decimals gives ",###.##", which
    // becomes "####.##".
    if (mask.starts_with(','))
        mask.front() = '#';

    std::string text = mask.empty() ? PlainDecimalText(value, width) : FormatByMask(mask, value);
    if (text.ends_with('.'))
        text.pop_back();
    if (Length(text) > width || Contains(text, '*'))
        return std::nullopt;
    return PadRight(text, width);
}

std::string StoredFormulaResult(const FormulaResult& result, const FieldDescriptor& field) {
    const std::string asterisks(field.width, '*');
    // Tested before the value, since a result with an error may still hold the default 0 and would
    // be stored as zero bytes.
    if (result.error)
        return asterisks;
    if (result.value == 0)
        return std::string(field.width, '\0');
    return FormatFormulaValue(result.value, FormatOf(field), field.width).value_or(asterisks);
}

}  // namespace lettrova
