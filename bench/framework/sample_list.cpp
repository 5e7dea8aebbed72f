/*
 * Makes the sample list's plan and its rows, each computed from its number alone. Dice is seeded
 * with that number, so the list, the table and the text file get equal rows without storing them.
 * The order of the draws is part of the result: moving one changes the values drawn after it.
 */
#include "framework/sample_list.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "console/text.h"

namespace lettrova::bench {

namespace {

constexpr int DuplicateInterval = 20;

// SplitMix64: unlike the standard engines, well mixed from the first draw of any seed.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed << 32) {}

    // Gives 0 to limit - 1; the limit must be above 0.
    int Below(int limit) {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<int>((bits ^ bits >> 31) % limit);
    }

    // Needs at least one syllable, because front() of an empty word is undefined.
    std::string Word(int syllables) {
        constexpr std::string_view Consonants = "bcdfghjklmnprstvwz";
        constexpr std::string_view Vowels = "aeiou";
        std::string word;
        // A braced list is evaluated from left to right, so the consonant is always drawn before
        // the vowel.
        while (syllables-- > 0)
            word += {Consonants[Below(Length(Consonants))], Vowels[Below(Length(Vowels))]};
        word.front() = UpperCaseAscii(word.front());
        return word;
    }

    std::string Digits(int count) {
        std::string digits;
        while (count-- > 0)
            digits += static_cast<char>('0' + Below(10));
        return digits;
    }

private:
    std::uint64_t state_;
};

}  // namespace

// The fields must stand in the order of SampleField, by which the rows are filled.
listmaker::ListPlan SamplePlan() {
    return {.description = "Sample",
            .fileName = "SAMPLE",
            .fields = {{"Name", FieldType::Text, 30},
                       {"Company", FieldType::Text, 25},
                       {"Address", FieldType::DeliveryAddress, 30},
                       {"City", FieldType::City, 20},
                       {"State", FieldType::State},
                       {"ZIP", FieldType::ZipPlus4},
                       {"Route", FieldType::CarrierRoute},
                       {"Amount", FieldType::Numeric, 7}},
            .indexes = {{{"Name"}}, {{"ZIP"}, {"Name", 10}}, {{"Address"}}}};
}

listmaker::Row SampleRow(int number) {
    constexpr std::array States = {"CA", "IL", "NY", "TX", "VT"};
    Dice dice(number);
    listmaker::Row row(SampleFieldCount);
    row[Name] = dice.Word(5);
    // A statement of its own, because the operands of one + may be evaluated in either order,
    // which would let compilers draw different names.
    row[Name] += ' ' + dice.Word(4);
    row[Company] = dice.Word(6) + " Company";
    row[Address] = Concat(1 + dice.Below(9999), ' ');
    row[Address] += dice.Word(5) + " Street";
    row[City] = dice.Word(5);
    row[State] = States[dice.Below(States.size())];
    row[Zip] = dice.Digits(9);
    row[Route] = "C0" + dice.Digits(2);
    row[Amount] = dice.Digits(3) + ".00";
    return row;
}

listmaker::Row SampleRowWithDuplicates(int number) {
    if (number % DuplicateInterval != 0)
        return SampleRow(number);
    // Row 40 draws a number from 1 to 39. If that is 20, itself a repeat, row 19 is taken instead:
    // SampleRow(20) is nowhere in the list, so copying it would make no duplicate.
    const int earlier = 1 + Dice(number).Below(number - 1);
    return SampleRow(earlier % DuplicateInterval == 0 ? earlier - 1 : earlier);
}

}  // namespace lettrova::bench
