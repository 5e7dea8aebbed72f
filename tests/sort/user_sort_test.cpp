/*
 * Checks how records get their sort keys, and how a scripted range and a ZIP code are judged,
 * through tables of inputs and expected results.
 */
#include "sort/user_sort.h"

#include <gtest/gtest.h>

#include "sort/sort_range.h"
#include "support/test_home.h"

namespace lettrova::test {
namespace {

// The text stands at the start of a blank record, and a single part makes up the key. The '?' fill
// shows up any place that BuildSortKey leaves unwritten; 42 is the record number.
std::string KeyOf(std::string_view stored, int length, FieldType type, bool optimum = false) {
    Record record;
    record.bytes.fill(' ');
    stored.copy(record.bytes.data(), stored.size());
    std::string key(length, '?');
    SortDefinition{length, {{"Part", 1, 1, length, type}}, optimum}.BuildSortKey(record, 42, key);
    return key;
}

// In these cases vowels go except at the start of a word: MAIN becomes MN, while ELM keeps its E.
TEST(SortKey, OrdersStreetsForCoding) {
    const std::pair<const char*, const char*> cases[] = {
        {"123 N MAIN ST", "MNST    "}, {"12345 Elm", "ELM   12"},   {"7-B south oak", "OK      "},
        {"PO BOX 12", "|PBX1   "},     {"1234567 ASH", "ASH  234"}, {"", "        "},
        {"A-B oak", "OK      "},
    };
    for (const auto& [street, key] : cases)
        EXPECT_EQ(KeyOf(street, 8, StreetKey, true), key) << street;
}

TEST(SortKey, ConvertsTheOtherKindsOfPart) {
    EXPECT_EQ(KeyOf("12 N Main St", 10, StreetKey), "N MAIN    ");
    EXPECT_EQ(KeyOf("a\tb", 4, FieldType::Text), "A B ");
    EXPECT_EQ(KeyOf("", 5, FieldType::RecordNumber), "   42");
    EXPECT_EQ(KeyOf(AsText(BytesOf(PackedDate::From({1995, 12, 31}))), 8, FieldType::DateAdded),
              "95/12/31");
}

// A start outside 1 to 50 voids the whole answer, so 0-20 gives 1 to 50; an end that is too small
// or too large just becomes 50.
TEST(SortRange, TakesWhatMakesSenseOfAScript) {
    const std::pair<const char*, SortRange> cases[] = {
        {"ALL", {1, 50}},  {"10", {10, 50}},   {"10-20", {10, 20}}, {"10-5", {10, 50}},
        {"0-20", {1, 50}}, {"51-52", {1, 50}}, {"10-99", {10, 50}},
    };
    for (const auto& [answer, range] : cases)
        EXPECT_EQ(ScriptedSortRange(answer, 50), range) << answer;
}

TEST(CodedZip, IsAWholeCodeWithAPrefixInUse) {
    const TestHome home;
    for (const char* zip : {"12345-6789", "123456789", " 054011101"})
        EXPECT_TRUE(IsCodedZip(zip)) << zip;
    for (const char* zip : {"12345-0000", "12345", "12345 6789", "000456789", "001236789", ""})
        EXPECT_FALSE(IsCodedZip(zip)) << zip;
}

}  // namespace
}  // namespace lettrova::test
