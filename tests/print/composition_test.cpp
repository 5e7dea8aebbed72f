/*
 * Checks how the text of labels and forms is put together and how it is turned into printer bytes.
 * Composed converts short item lists into the descriptors, values and rows that ComposeLabel and
 * ComposeForm take, and returns the rows as one string with | between them. The other tests call a
 * single function each: form row clean-up, delivery points, printer codes, ink jet heads and
 * record filters. Control characters inside the texts act as instructions, so many expected
 * strings lack them.
 */
#include "print/composition.h"

#include <gtest/gtest.h>

#include "console/text.h"
#include "print/ink_jet.h"
#include "print/printer_codes.h"
#include "print/record_filter.h"

namespace lettrova {
namespace {

struct Item {
    int row;
    int column;
    std::string value;
    int width = 0;  // of a data field; 0 for a literal
};

template <typename Compose, typename Place>
std::string Composed(const std::vector<Item>& given, Compose compose, const Place& place) {
    std::vector<FieldDescriptor> items;
    std::vector<std::string> values;
    for (const Item& item : given) {
        // The reference is good only until the next emplace_back, which may move the vector's
        // items.
        FieldDescriptor& descriptor = items.emplace_back();
        descriptor.kind = item.width > 0 ? FieldKind::Input : FieldKind::Prompt;
        // A data field's text travels in values alone, while a literal's is in its descriptor as
        // well.
        descriptor.text = item.width > 0 ? "" : item.value;
        descriptor.width = static_cast<Byte>(item.width > 0 ? item.width : Length(item.value));
        descriptor.row = static_cast<Byte>(item.row);
        descriptor.column = static_cast<Byte>(item.column);
        values.push_back(item.value);
    }
    Rows rows(4, 40);
    compose(rows, items, values, place);
    std::string picture;
    for (const std::string& row : rows.Lines())
        picture += Concat(WithoutTrailingBlanks(row), '|');
    // Empty rows at the end vanish from the picture, but those at the top or between others still
    // show as bars.
    return TrimChar(picture, TextEnd::Trailing, '|');
}

TEST(LabelComposition, SqueezesAndClosesUp) {
    struct Case {
        std::vector<Item> items;
        const char* expected;
        LabelPlace place = {.width = 30};
    };
    const std::vector<Item> withEmptyLine = {{1, 1, "Ann", 9}, {2, 1, "", 9}, {3, 1, "Elm", 9}};
    // A gap of one column, or none, shrinks to the value before it, but \"far\" keeps column 12
    // after six free columns. Fields that touch get a blank between them, as in \"abcde fg\".
    // \\x1A or \\x1B before an item holds it in its column, and \\x17 keeps the empty rows above
    // \"keep\". In the last case a width of 10 less a gap of 2 leaves room for 8 letters after the
    // base of 10.
    const Case cases[] = {
        {{{1, 1, "Troy", 19}, {1, 20, ","}, {1, 21, "NY", 2}, {1, 24, "12180", 5}},
         "Troy, NY 12180"},
        {{{1, 1, "", 5}, {1, 7, "Lee", 9}}, "Lee"},
        {{{1, 1, "a", 5}, {1, 7, "("}, {1, 8, "b", 5}, {1, 13, ")"}}, "a (b)"},
        {{{1, 1, "a", 5}, {1, 12, "far", 5}}, "a          far"},
        {{{1, 1, "abcde", 5}, {1, 6, "fg", 5}}, "abcde fg"},
        {{{1, 1, "a", 5}, {1, 6, "\x1A"}, {1, 7, "b", 5}}, "a     b"},
        {{{1, 1, "\x1B"}, {1, 2, "abcdef", 6}, {1, 5, "g", 5}, {1, 11, "h", 5}}, " abcg     h"},
        {withEmptyLine, "Ann|Elm"},
        {withEmptyLine, "Ann||Elm", {.width = 30, .closeUp = false}},
        {{{1, 1, "Ann", 9}, {4, 1, "\x17keep"}}, "Ann|||keep"},
        {{{1, 1, "abcdefghij", 10}}, "          abcdefgh", {.base = 10, .width = 10, .gap = 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Composed(c.items, ComposeLabel, c.place), c.expected);
}

TEST(FormComposition, SqueezesOnlyWhereItIsAsked) {
    const FormPlace plain{.width = 20};
    const FormPlace tagged{.width = 40, .taggedText = true};
    const std::vector<Item> apart = {{1, 1, "a", 5}, {1, 7, "b", 2}, {1, 15, "c", 9}};
    EXPECT_EQ(Composed(apart, ComposeForm, plain), "a     b       c");
    // The one free column before b stays a blank, and the six before c turn into a tab.
    EXPECT_EQ(Composed(apart, ComposeForm, tagged), "a b\tc");
    // Even a plain form pulls a literal up when it touches the field before it.
    EXPECT_EQ(Composed({{1, 1, "a", 5}, {1, 6, "."}}, ComposeForm, plain), "a.");
    // The escape stays in the row for the printer, and the item after it is pulled up to it.
    EXPECT_EQ(Composed({{1, 1, "$"}, {1, 3, "\x1B"}, {1, 6, "9", 3}}, ComposeForm, plain),
              "$ \x1B 9");
    // Columns 18 to 20 are all that a width of 20 leaves, so three letters survive.
    EXPECT_EQ(Composed({{3, 18, "abcdef", 6}}, ComposeForm, plain), "||                 abc");
}

TEST(FormComposition, RowsWithNothingToSayAreDropped) {
    // Rules and blanks count as nothing, and \x18 asks for such a row to go. With both flags on, a
    // tag with no text after its equals sign is nothing too.
    EXPECT_TRUE(FinishFormRow("|  \xB3  \x18  ", false, false).dropped);
    EXPECT_TRUE(FinishFormRow("@Body = \x18", true, true).dropped);
    EXPECT_EQ(FinishFormRow("text \x18", false, false).text, "text");
    EXPECT_EQ(FinishFormRow("@Body =", true, true).text, "");
    EXPECT_FALSE(FinishFormRow("soft\x14", true, true).withLineEnd);
    EXPECT_TRUE(FinishFormRow("\x17x", false, false).keepsLine);
}

TEST(DeliveryPoint, ComesFromTheHouseOrBoxNumber) {
    // The last two digits count, and a lone digit gets a leading zero. A box number wins over the
    // route number, and 99 stands in where no usable number is found.
    const std::pair<const char*, const char*> cases[] = {
        {"123 Main St", "23"}, {"5 Elm", "05"},   {"RR 2 Box 45", "45"},  {"RR 2", "99"},
        {"Unit 5", "05"},      {"Suite 5", "99"}, {"12-34 Oak St", "34"}, {"12-A Oak St", "12"}};
    for (const auto& [address, digits] : cases)
        EXPECT_EQ(DeliveryPointOf(address), digits) << address;
}

TEST(PrinterCodes, ToggleExceptForPitchAndSpacing) {
    PrinterDefinition printer;
    printer.onCodes['B' - 'A'] = "<b>";
    printer.offCodes['B' - 'A'] = "</b>";
    printer.onCodes['N' - 'A'] = "<8>";
    PrintJobState job;
    // \x0E is the 14th control character and so means N, whose code is sent again each time
    // instead of toggling. The four letters of \"bold\" bring the column to 5, the tab to 9 and
    // the x to 10. The { at the end has no letter after it and prints nothing.
    EXPECT_EQ(CodeTranslator(printer).Translate("\b{Bbold{b\x0E\x0E\tx{", job),
              "<b>bold</b><8><8>    x");
    EXPECT_EQ(job.column, 10);
    EXPECT_EQ(job.linesPerInch, 8);
    EXPECT_EQ(WithoutPrinterCodes("{B}bold{b\x0E!{"), "bold!");
}

TEST(InkJet, AHeadIsSelectedOnlyBeforeText) {
    // The literal is split after \x9D because a hex escape would take in the digits that follow.
    // Head 1 has the first two lines, but its selection waits until \"Ann\", as the barcode line
    // goes out as bare digits.
    const std::vector<std::string> lines = {
        "\x9D"
        "12345-6789",
        "Ann", "Elm"};
    EXPECT_EQ(InkJetLabelBytes({{{"1", 2}, {"2", 1}}}, lines), "123456789\nED1\rAnn\fED2\rElm\f");
}

TEST(RecordFilter, DatesAndPostalCodesKeepTheirZeros) {
    const FilterOptionSet options{
        .characters = ".", .compressBlanks = true, .allCaps = true, .removeLeadingZeros = true};
    // The parts are copied out because the list's elements are const and the filter changes the
    // value in place.
    for (auto [type, value, expected] : {std::tuple<FieldType, std::string, std::string>(
                                             FieldType::Text, "007  main st.", "7 MAIN ST"),
                                         {FieldType::Zip, "00701", "00701"},
                                         {FieldType::RepeatCount, "007", "007"},
                                         {FieldType::Date, "030596", "030596"},
                                         {FieldType::DeliveryPoint, "05", "05"},
                                         {FieldType::CountyCode, "001", "1"},
                                         {FieldType::Numeric, "0012", "12"}}) {
        ApplyFilterOptions(value, type, options);
        EXPECT_EQ(value, expected) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace lettrova
