#include "console/street_address.h"

#include <gtest/gtest.h>

#include <string>

namespace lettrova {
namespace {

std::string Split(const AddressSplit& split) {
    return std::string(split.word) + '|' + std::string(split.rest);
}

TEST(StreetAddress, TakesTheHouseNumberByTheRule) {
    const AddressRule plain;
    const AddressRule hyphen{.numberMarks = "-"};
    const struct {
        std::string_view line;
        std::string_view plain;
        std::string_view hyphen;
    } cases[] = {
        {"123 N MAIN ST", "123|N MAIN ST", "123|N MAIN ST"},
        {"  12   ELM  ", "12|ELM  ", "12|ELM  "},
        {"5TH AVE", "5TH|AVE", "5TH|AVE"},
        {"A-B OAK", "|A-B OAK", "A-B|OAK"},
        {"RR 2 BOX 5", "|RR 2 BOX 5", "|RR 2 BOX 5"},
        {"42", "42|", "42|"},
        {"", "|", "|"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Split(TakeHouseNumber(c.line, plain)), c.plain) << c.line;
        EXPECT_EQ(Split(TakeHouseNumber(c.line, hyphen)), c.hyphen) << c.line;
    }
}

TEST(StreetAddress, KeyDirectionsArePlainText) {
    for (std::string_view word : {"N", "NW", "WEST", "ST", "TH", "E"})
        EXPECT_EQ(KeyDirection(word), word);
    for (std::string_view word : {"", "NORTHERN", "MAIN", "N.", "WES"})
        EXPECT_EQ(KeyDirection(word), "") << word;

    EXPECT_EQ(Split(TakeDirection("N MAIN ST", {})), "N|MAIN ST");
    EXPECT_EQ(Split(TakeDirection(" W  ", {})), "W|");
    EXPECT_EQ(Split(TakeDirection("MAIN ST", {})), "|MAIN ST");
}

TEST(StreetAddress, TakesADirectionInTheRulesForm) {
    const AddressRule postal{.numberMarks = {}, .direction = [](std::string_view word) {
                                 return word == "NORTHWEST" ? std::string_view("NW")
                                                            : std::string_view();
                             }};
    EXPECT_EQ(Split(TakeDirection("NORTHWEST PARK AVE", postal)), "NW|PARK AVE");
    EXPECT_EQ(Split(TakeDirection("ST JAMES PL", postal)), "|ST JAMES PL");
}

}  // namespace
}  // namespace lettrova
