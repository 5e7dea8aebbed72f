#include "console/numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "console/dates.h"
#include "console/stored.h"

namespace lettrova {
namespace {

TEST(Stored, Int24IsBigEndianAndHasNoSign) {
    const Int24 number = 0x010203;
    EXPECT_EQ(AsText(BytesOf(number)), "\1\2\3");
    EXPECT_EQ(UnpackInt24(PackInt24(-1)), Int24::None);
    EXPECT_EQ(UnpackInt24(PackInt24(0x1000000)), 0);
}

TEST(Stored, AShortStringDoesNotBelieveADamagedLength) {
    ShortString<3> text;
    text = "abcdef";
    EXPECT_EQ(AsText(BytesOf(text)), "\3abc");
    BytesOf(text).front() = '\xFF';
    EXPECT_EQ(text.view(), "abc");
}

TEST(Dates, Texts) {
    const PackedDate packed = PackedDate::From({1999, 12, 31});
    EXPECT_EQ(packed.bits, (19 << 9) + (12 << 5) + 31);
    EXPECT_EQ(PackedDateText(packed), "12/31/99");
    EXPECT_EQ(PackedDateText({}), "  /  /  ");
    EXPECT_EQ(FormatShortDate({2005, 7, 9}), "07/09/05");
    EXPECT_EQ(FormatLongDate({1996, 1, 5}), "January 5, 1996");
    EXPECT_EQ(FormatShortTime({.hour = 0, .minute = 30}), "12:30 AM");
    EXPECT_EQ(FormatShortTime({.hour = 12, .minute = 0}), "12:00 PM");
    EXPECT_EQ(FormatShortTime({.hour = 13, .minute = 5}), " 1:05 PM");
    EXPECT_EQ(MinutesBetween(23 * 60 + 50, 10), 20);
}

TEST(Numbers, CommasStandOnlyBetweenDigits) {
    const std::tuple<std::int64_t, int, const char*> longs[] = {
        {-123456, 9, " -123,456"},
        {-123, 5, " -123"},
        {1234567, 5, "4,567"},
        {1234567, 4, ",567"},
        {1000, 6, " 1,000"},
        {0, 3, "  0"},
        {5, 0, ""},
        {std::numeric_limits<std::int64_t>::min(), 26, "-9,223,372,036,854,775,808"}};
    for (const auto& [value, width, text] : longs)
        EXPECT_EQ(FormatLongCommas(value, width), text) << value;
    EXPECT_EQ(FormatRealCommas(1234.5, 8, 2), "  1,234.50");
    EXPECT_EQ(FormatRealCommas(0.12345, 5, 5), "0.12345");
    EXPECT_EQ(FormatRealCommas(1234567.8, 4, 1), ",567.8");
    EXPECT_EQ(FormatRealCommas(1234567.8, 4, 1, TooWide::Widens), "1,234,567.8");
    EXPECT_EQ(IntToText(-32768, 3), "-32768");
}

TEST(Numbers, ACounterDropsItsCommasRatherThanADigit) {
    EXPECT_EQ(FormatCounter(1234, 7), "  1,234");
    EXPECT_EQ(FormatCounter(999999, 7), "999,999");
    EXPECT_EQ(FormatCounter(1234567, 7), "1234567");
    EXPECT_EQ(FormatCounter(123456789, 9), "123456789");
}

TEST(Numbers, HalvesRoundAwayFromZeroAsTheyWereWritten) {
    EXPECT_EQ(RealToText(0.125, 0, 2), "0.13");
    EXPECT_EQ(RealToText(1.005, 0, 2), "1.01");
    EXPECT_EQ(RealToText(-2.5, 3, 0), " -3");
    EXPECT_EQ(RealToText(-0.001, 0, 2), "0.00");
    EXPECT_EQ(RealToText(123456789012345678.0L, 0, 0), "123456789012345678");
}

TEST(Numbers, Parsing) {
    struct Case {
        const char* text;
        int number, whole;
        long double amount;
    };
    const Case cases[] = {{"", 0, 0, 0},       {" -7 ", -7, -7, -7},
                          {"+7", 7, 7, 7},     {"$1,234.50", 123450, 123450, 1234.5},
                          {"12.", 12, 12, 12}, {"1E3", 1000, 0, 1000},
                          {"12A", 0, 0, 0},    {"INF", 0, 0, 0},
                          {"0x10", 0, 0, 0},   {"99999999999", 0, 0, 99999999999}};
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.number) << c.text;
        EXPECT_EQ(ParseWholeNumber(c.text), c.whole) << c.text;
        EXPECT_EQ(ParseAmount(c.text), c.amount) << c.text;
    }
}

TEST(Numbers, PictureMasks) {
    struct Case {
        const char* mask;
        long double value;
        const char* text;
    };
    const Case cases[] = {{"####.##", 12, "  12.00"},
                          {"####.##", -12, " -12.00"},
                          {"$$$$.##", 12.5, " $12.50"},
                          {"$$$$.##", -12.5, "-$12.50"},
                          {"$$$.##", -12.5, "***.**"},
                          {"@@@@", 12, "0012"},
                          {"@@@@", -12, "-012"},
                          {"@@@@", -123, "-123"},
                          {"@@@@", -1234, "****"},
                          {"**,***.##", -12, "-***12.00"},
                          {"$$$$*", -5, "-**$5"},
                          {"**,***.##", 12, "****12.00"},
                          {"##,###.##", 1234.5, " 1,234.50"},
                          {"$#,###.##", 234.5, "  $234.50"},
                          {"Due ###- now", -5, "Due   5- now"},
                          {"+##.#", 123.4, "+**.*"},
                          {"####", std::numeric_limits<long double>::infinity(), "****"},
                          {"none", 1, "none"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatByMask(c.mask, c.value), c.text) << c.mask;
}

TEST(Numbers, RouteAndSequenceFields) {
    const auto route = [](int width, std::string text) {
        FormatCarrierRoute(width, text);
        return text;
    };
    EXPECT_EQ(route(4, "R5"), "R 05");
    EXPECT_EQ(route(4, "R 12"), "R 12");
    EXPECT_EQ(route(3, "7"), " 07");
    EXPECT_EQ(route(4, "RR 1234"), "RR1234");

    const auto sequence = [](std::string text) {
        FormatWalkingSequence(text);
        return text;
    };
    EXPECT_EQ(sequence("3.5"), "   3.50");
    EXPECT_EQ(sequence(" 0 "), "");
}

}  // namespace
}  // namespace lettrova
