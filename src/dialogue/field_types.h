// What a field holds, and which characters may be typed into it.
#pragma once

#include <bitset>
#include <cstdint>

namespace lettrova {

// A prompt keeps the code of its first character here, so test a field's kind before its type
// when looking for AlternateAddress.
enum class FieldType : std::uint8_t {
    None = 0,
    Text = 1,
    Letters = 2,
    Numeric = 3,
    State = 4,
    Zip = 5,
    ZipPlus4 = 6,
    Date = 7,
    Phone = 8,
    RepeatCount = 9,
    Boolean = 10,
    CarrierRoute = 11,
    WalkingSequence = 12,
    FirstFlag = 13,
    SecondFlag = 14,
    AdditionalAddress = 15,
    Lookup = 16,
    Calculated = 17,
    DeliveryAddress = 18,
    City = 19,
    Suite = 20,
    ReturnCode = 21,
    Footnote = 22,
    AddressRecordType = 23,
    DeliveryPoint = 24,
    BarcodeChecksum = 25,
    CountyCode = 26,
    CongressionalDistrict = 27,
    Urbanization = 28,
    MatchCode = 29,
    Counter = 30,

    // Never in a stored layout.
    AlternateAddress = 32,  // the first of two delivery addresses
    LastAction = 249,
    RecordNumber = 250,
    DateAdded = 251,
    DateChanged = 252,
};

constexpr bool IsZipType(FieldType type) {
    return type == FieldType::Zip || type == FieldType::ZipPlus4;
}

// What formulas, selections and forms treat as an amount.
constexpr bool IsAmountType(FieldType type) {
    return type == FieldType::Numeric || type == FieldType::Calculated;
}

// The digits of a date field.
inline constexpr int DateWidth = 6;

// A typed blank that is kept where a number's blanks are removed.
inline constexpr char HardBlank = '\xFF';

enum class FieldClass : std::uint8_t {
    YesNo = 0,
    Any = 1,
    Digits = 2,
    Number = 3,
    DigitsAndDash = 4,
    Letters = 5,
    Transaction = 6,
    Flag = 7,
    Drive = 8,
    Printable = 9,
    Date = 10,
    DigitsAndColon = 11,
};

// YesNo for a type that is never typed into.
FieldClass ClassOfType(FieldType type);

// The keys that answer a message.
enum class AnswerType : std::uint8_t { NoWait, Acknowledge, YesOrNo };

using CharacterSet = std::bitset<256>;

// The entries of the AnswerSets table. Some change while a program runs; a class read from a
// damaged file gets the set of Any.
CharacterSet& AnswerSet(AnswerType type);
CharacterSet& AnswerSet(FieldClass fieldClass);

}  // namespace lettrova
