/*
 * Maps field types to classes, and classes and message answers to the characters they accept. All
 * sets live in one table that is built on first use; both AnswerSet overloads return references
 * into it, so a change made through one is seen by every later lookup.
 */
#include "dialogue/field_types.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/text.h"

namespace lettrova {

namespace {

// The answer types use places 0 to 2 and the classes start at 2: Letters, class 5, is at place 7.
constexpr std::size_t FirstClassSet = 2;  // FieldClass::YesNo shares the set of the questions

CharacterSet SetOf(std::string_view members) {
    CharacterSet set;
    // Unsigned, because HardBlank must index bit 255; as a signed char it would be negative.
    for (unsigned char member : members)
        set.set(member);
    return set;
}

// "D" stands for F10, whose scan code it is.
std::array<CharacterSet, 14>& AnswerSets() {
    // The order of the sets below must follow both enumerations. The shifted one holds every code
    // from the blank, 32, up to 255.
    static const std::string digits = MakeCharRange('0', '9');
    static std::array sets = {
        SetOf(""),
        SetOf("\rD"),
        SetOf("DNY"),
        ~CharacterSet() << ' ',
        SetOf(Concat(" :[", digits, HardBlank)),
        SetOf(Concat(" $+,-.", digits, HardBlank)),
        SetOf(Concat(" -", digits, HardBlank)),
        SetOf(Concat(' ', MakeCharRange('A', 'Z'), MakeCharRange('a', 'z'), HardBlank)),
        SetOf(" "),
        SetOf("NXYnxy"),
        SetOf(MakeCharRange('A', 'P') + MakeCharRange('a', 'p')),
        SetOf(MakeCharRange(' ', '~')),
        SetOf(" /" + digits),
        SetOf(" :" + digits),
    };
    return sets;
}

}  // namespace

FieldClass ClassOfType(FieldType type) {
    using enum FieldType;
    // Relies on the numbers 18 to 29 staying together in FieldType; a type inserted between them
    // becomes Any without a case here.
    if (type >= DeliveryAddress && type <= MatchCode)
        return FieldClass::Any;

    switch (type) {
        case Text:
        case CarrierRoute:
        case AdditionalAddress: return FieldClass::Any;
        case Letters:
        case State: return FieldClass::Letters;
        case Zip:
        case ZipPlus4:
        case Date:
        case RepeatCount:
        case Lookup: return FieldClass::Digits;
        case Boolean:
        case FirstFlag:
        case SecondFlag: return FieldClass::Flag;
        case Numeric:
        case Phone:
        case WalkingSequence:
        case Counter: return FieldClass::Number;
        default: return FieldClass::YesNo;
    }
}

CharacterSet& AnswerSet(AnswerType type) {
    // A value beyond the enumeration is treated as Acknowledge, which keeps the index inside the
    // table.
    const AnswerType known = type <= AnswerType::YesOrNo ? type : AnswerType::Acknowledge;
    return AnswerSets()[static_cast<std::size_t>(known)];
}

CharacterSet& AnswerSet(FieldClass fieldClass) {
    const FieldClass known =
        fieldClass <= FieldClass::DigitsAndColon ? fieldClass : FieldClass::Any;
    return AnswerSets()[FirstClassSet + static_cast<std::size_t>(known)];
}

}  // namespace lettrova
