/*
 * Checks the helpers around address matching with small tables of input and expected output:
 * rewriting route boxes, repairing a line before it is looked up again, working out the barcode's
 * check digit and choosing street ranges by sound. No test opens a range file; each builds its
 * input in memory.
 */
#include "zipclient/address_repair.h"

#include <gtest/gtest.h>

#include "zipclient/candidates.h"

namespace lettrova {
namespace {

TEST(AddressRepair, SpanishBoxesAreTranslatedOnRoutesOnly) {
    // The line is changed in place. Only the letters after the first are replaced by "OX", so
    // "buzon" becomes "bOX" and keeps its small b; without a route in front, BZN stays.
    for (auto [line, expected] : {std::pair<std::string, std::string>("RR 2 BZN 14", "RR 2 BOX 14"),
                                  {"hc 1 buzon 3", "hc 1 bOX 3"},
                                  {"123 BZN ST", "123 BZN ST"}}) {
        TranslateRouteBox(line);
        EXPECT_EQ(line, expected);
    }
}

TEST(AddressRepair, SecondGuesses) {
    struct Case {
        AddressAttempt given;
        const char* repaired;  // empty when asking again is pointless
    };
    // Expected values are line and state joined by a bar. "1 MAIN." with NE shows that one call
    // makes one repair: the dot goes, and the doubtful state is left alone.
    const Case cases[] = {{{"P.O. BOX 9", "NY"}, "PO BOX 9|NY"},
                          {{"P O BOX 7", "NY"}, "PO BOX 7|NY"},
                          {{"12 34 MAIN", "NY"}, "12-34 MAIN|NY"},
                          {{"1 MAIN", "yn"}, "1 MAIN|NY"},
                          {{"1 MAIN", "XQ"}, ""},
                          {{"1 MAIN", "NE"}, "1 MAIN|"},
                          {{"1 MAIN.", "NE"}, "1 MAIN|NE"},
                          {{"5 RES LUNA", "PR"}, "5 RS LUNA|PR"},
                          {{"CALLE SOL 15", "PR"}, "15 CALLE SOL|PR"},
                          {{"CALLE SOL 15B", "PR"}, ""},
                          {{"9 Front", "NY"}, "9 Front ST|NY"},
                          {{"1 MAIN", "NY"}, ""}};
    // The case is copied because RepairAddressLine edits the attempt it is given.
    for (Case c : cases) {
        const bool again = RepairAddressLine(c.given);
        EXPECT_EQ(again ? c.given.line + '|' + c.given.state : "", c.repaired);
    }
}

TEST(AddressRepair, CheckDigit) {
    // The digit brings the sum up to a multiple of ten: 1 to 9 and 01 make 46, so 4. Without an
    // add-on the delivery point is not counted: 15 needs 5.
    EXPECT_EQ(PostnetCheckDigit("12345-6789", "01"), '4');
    EXPECT_EQ(PostnetCheckDigit("12345", "01"), '5');
    EXPECT_EQ(PostnetCheckDigit("1234567", ""), ' ');
}

TEST(Candidates, AScanKeepsTheRangesThatSoundLikeTheRecord) {
    StreetRange range;
    range.street.Set("OLD LANTERN");
    range.firm.Set("ACME SUPPLY");
    EXPECT_TRUE(RangeFilter("1234 Lanturn Way", "").RangeMatchesRecord(range));
    EXPECT_FALSE(RangeFilter("1234 Main Street", "").RangeMatchesRecord(range));
    EXPECT_TRUE(RangeFilter("", "").RangeMatchesRecord(range));
    // A firm in the record decides in place of the street: Akme matches despite the wrong street,
    // and Zenith fails despite the right one.
    EXPECT_TRUE(RangeFilter("1234 Main Street", "Akme").RangeMatchesRecord(range));
    EXPECT_FALSE(RangeFilter("1234 Lantern Way", "Zenith").RangeMatchesRecord(range));
}

}  // namespace
}  // namespace lettrova
