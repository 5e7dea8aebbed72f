// Match codes, the counter, and the rules for giving a field such a type.
#include <gtest/gtest.h>

#include "console/text.h"
#include "datastore/field_values.h"
#include "fields/counter_field.h"
#include "fields/match_codes.h"
#include "fields/sample_layout.h"
#include "fields/type_rules.h"

namespace lettrova::test {
namespace {

// A positive piece is the place of one character within the field, counted from 1.
constexpr MatchPiece At(int position) {
    return static_cast<MatchPiece>(position);
}

// A word is the negative of its number, which keeps words apart from single characters.
constexpr MatchPiece Word(int number) {
    return At(-number);
}

// Each Add puts in a prompt as well, so the fields are numbers 2 and 4. Their offsets are 4 and
// 54, on which the encoded words below depend.
class MatchCodes : public testing::Test {
protected:
    SampleLayout layout;
    const FieldNumber street = layout.Add(FieldType::DeliveryAddress, 50, "Mc Intyre Avenue");
    const FieldNumber suite = layout.Add(FieldType::Text, 10, "Apt 12-B");
};

TEST_F(MatchCodes, AreBuiltFromTheirComponentsInOrder) {
    // A piece that is not there adds nothing, like the fifth word of a three-word street. The
    // Soundex code passes over the digits and the hyphen of "Apt 12-B" and takes in the B, giving
    // A131. A fill character replaces blanks in the code; 0 leaves them as they are.
    const struct {
        MatchCodeComponents components;
        char fill;
        const char* value;
    } cases[] = {
        {{{street, MatchPiece::NoVowels}}, 0, "Mcntyrvn"},
        {{{suite, MatchPiece::Digits}, {street, Word(2)}, {street, Word(5)}}, 0, "12Intyre"},
        {{{suite, MatchPiece::Soundex}, {street, At(1)}}, 0, "A131M"},
        {{{suite, At(5)}, {suite, At(4)}, {suite, At(1)}}, 0, "1 A"},
        {{{suite, At(5)}, {suite, At(4)}, {suite, At(1)}}, '_', "1_A"},
    };
    for (const auto& [components, fill, value] : cases) {
        const std::string definition = EncodeMatchCode(components, ListLayout);
        EXPECT_EQ(BuildMatchCode(definition, ListLayout, RecordBuffer, fill), value);
        EXPECT_EQ(DecodeMatchCode(definition, ListLayout), components) << value;
    }
}

TEST_F(MatchCodes, AreStoredAsWordsLowByteFirst) {
    // A named piece takes two words, the piece and then the field: -8 is F8 FF, and field 4 is 04
    // 00. A single character takes one, its place in the record: 54 + 2 - 1 is 55, or 37 hex. Null
    // bytes fill the rest of the 80 bytes, which are 40 words.
    EXPECT_EQ(EncodeMatchCode({{suite, MatchPiece::Soundex}, {suite, At(2)}}, ListLayout),
              PadRight(std::string("\xF8\xFF\x04\x00\x37\x00", 6), 80, '\0'));
}

TEST_F(MatchCodes, HoldNoMoreThanTheirWidthAndFortyWords) {
    MatchCodeComponents components;
    for (int position = 1; position <= 39; ++position)
        ToggleMatchCodeComponent(components, {street, At(position)}, 45);
    // Refused: 39 words are taken, and a named piece needs two more.
    ToggleMatchCodeComponent(components, {suite, MatchPiece::Digits}, 45);
    // Refused by the width of 39, though one word is still free. With a width of 45 the next call
    // fills the fortieth word.
    ToggleMatchCodeComponent(components, {suite, At(2)}, 39);
    ToggleMatchCodeComponent(components, {suite, At(1)}, 45);
    EXPECT_EQ(BuildMatchCode(EncodeMatchCode(components, ListLayout), ListLayout, RecordBuffer, 0),
              PadRight("Mc Intyre Avenue", 39) + 'A');

    // Toggling a component that is already there takes it out.
    ToggleMatchCodeComponent(components, {street, At(1)}, 45);
    EXPECT_EQ(components.size(), 39U);
}

TEST_F(MatchCodes, AreFittedToTheirFields) {
    const std::string definition = EncodeMatchCode({{street, Word(2)}}, ListLayout);
    const FieldNumber narrow = layout.Add(FieldType::MatchCode, 4);
    const FieldNumber wide = layout.Add(FieldType::MatchCode, 8, "OLDVALUE");
    ListLayout.GetField(narrow).text = ListLayout.GetField(wide).text = definition;

    RebuildRecordMatchCodes();
    // The two fields lie side by side. The narrow one cuts the word to four characters; the wide
    // one is padded with blanks, so nothing of OLDVALUE is left.
    EXPECT_EQ(RecordBuffer.Text(ListLayout.GetField(narrow).offset, 12), "IntyIntyre  ");
}

TEST_F(MatchCodes, KnowWhichTypesTheyRead) {
    const FieldType coded[] = {FieldType::Zip, FieldType::DeliveryAddress};
    // The fiftieth character is the last of the street, at record place 53. It must still be
    // traced to that field and not to the suite, which begins at 54.
    EXPECT_TRUE(MatchCodeUsesTypes(EncodeMatchCode({{street, At(50)}}, ListLayout), coded));
    EXPECT_FALSE(
        MatchCodeUsesTypes(EncodeMatchCode({{suite, At(1)}, {suite, Word(1)}}, ListLayout), coded));
}

TEST_F(MatchCodes, SurviveADamagedDefinition) {
    // The repeated bytes give words far beyond the record, very low negative ones, and -1.
    // Whatever is built from them must stay within 80 characters.
    for (char byte : {'\x7F', '\x80', '\xFF'})
        EXPECT_LE(BuildMatchCode(std::string(80, byte), ListLayout, RecordBuffer, 0).size(), 80U);
}

TEST(Counter, GoesOnFromAValueThatWasTypedOver) {
    SampleLayout layout;
    layout.Add(FieldType::Counter, 5);
    // Has to come after the field is added, since the stamping and the advance work through
    // CounterField.
    FindCounterField();
    NextCounterValue = 17;
    StampCounterField();
    EXPECT_EQ(StoredFieldText(*CounterField), "   17");

    PutRecordFieldText(*CounterField, "500");
    // The next value is taken from the record, 500 + 1, and not from the 17 that was stamped.
    AdvanceCounter();
    EXPECT_EQ(NextCounterValue, 501);
}

TEST(Retyping, FollowsTheWidthRules) {
    using enum FieldType;
    const struct {
        FieldType type;
        int width;
        bool accepted;
    } cases[] = {
        {State, 2, true},        {State, 3, false},        {Zip, 9, false},
        {ZipPlus4, 9, true},     {ZipPlus4, 10, true},     {ZipPlus4, 7, false},
        {Date, 6, true},         {Date, 8, false},         {Boolean, 2, false},
        {CarrierRoute, 5, true}, {CarrierRoute, 6, false}, {MatchCode, 40, true},
        {MatchCode, 41, false},  {Lookup, 9, false},       {Calculated, 9, false},
        {Counter, 9, false},     {Phone, 3, true},
    };
    for (const auto& [type, width, accepted] : cases) {
        SampleLayout layout;
        // With a counter already in the layout, the case that asks for a second one is refused.
        layout.Add(Counter, 4);
        const FieldNumber number = layout.Add(Text, width);
        // The result converts to true when there is a fault, hence the negation. A refused field
        // must keep its type and stay without a mask.
        EXPECT_EQ(!RetypeField(ListLayout, number, type), accepted) << static_cast<int>(type);

        const FieldDescriptor& field = ListLayout.GetField(number);
        EXPECT_EQ(field.type, accepted ? type : Text);
        EXPECT_EQ(field.mask, accepted && type == Date ? DateMask : NoMask);
    }
}

}  // namespace
}  // namespace lettrova::test
