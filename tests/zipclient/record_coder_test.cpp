/*
 * Runs whole records through the ZIP coder against a small range file in a temporary home. Each
 * test sets options, calls UseLayout to describe the record and open a session, then passes
 * records to Coded, which stores the fields, codes them and reads them back as one line. Layout,
 * options and counters are globals, so a test's steps build on each other, and the range file has
 * to be in place before the session opens.
 */
#include "zipclient/record_coder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "console/text.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "support/test_home.h"
#include "zipclient/coding_options.h"

namespace lettrova {
namespace {

using enum FieldType;

class RecordCoderTest : public testing::Test {
protected:
    // The table is typed with bars for legibility and stored with tabs. The rows cover a plain
    // range, one with units 1 to 20, one without an add-on, a street name too long for narrow
    // fields, a town with general delivery only, and a ZIP with a single range. Options go back to
    // their defaults here, because an earlier test may have changed them.
    RecordCoderTest() {
        std::string ranges =
            "zip|city|state|street|suffix|low|high|plus4|route|county|district|unit|unit_low|"
            "unit_high\n"
            "12345|Saint Augustine Beach|FL|Main|St|1|99|6789|1001|109|04\n"
            "12345|Saint Augustine Beach|FL|Tower|Plz|40|40|3001|C002|109|04|Ste|1|20\n"
            "12345|Saint Augustine Beach|FL|Quarry|Rd|1|9|\n"
            "12345|Saint Augustine Beach|FL|Constantinople|Blvd|1|9|4000\n"
            "22222|Tiny|VT|General Delivery||||9999\n"
            "33333|Campus|VT|Hall|Rd|1|9|0001\n";
        std::ranges::replace(ranges, '|', '\t');
        home.Write("resident/zip4.tsv", ranges);
        CodingOptions = {};
    }
    // This body runs before the member home is destroyed, so the session is closed while its
    // folder still exists.
    ~RecordCoderTest() override { CloseZipSession(); }

    // Fields lie one behind the other from offset 4: widths 20 and 25 give offsets 4 and 24, and
    // the next field starts at 49. Calling it again replaces the layout and opens the session
    // anew.
    void UseLayout(std::initializer_list<std::pair<FieldType, int>> fields) {
        ListLayout = {};
        SpecialFields = {};
        int offset = 4;
        for (const auto& [type, width] : fields) {
            FieldDescriptor& field = ListLayout.fields.emplace_back();
            field.kind = FieldKind::Input;
            field.type = type;
            field.width = static_cast<Byte>(width);
            field.offset = static_cast<std::int16_t>(std::exchange(offset, offset + width));
        }
        OpenZipSession(ListLayout);
    }

    // A record is written as its fields between bars.
    static std::string Coded(std::string_view record) {
        // A record with fewer parts than fields leaves the rest empty, so nothing of the preceding
        // record stays in them.
        for (const FieldDescriptor& field : ListLayout.fields) {
            const std::string_view text = record.substr(0, record.find('|'));
            StoreRoleText(field, text);
            // The extra one skips the bar; the minimum covers the last part, which has none behind
            // it.
            record.remove_prefix(std::min(text.size() + 1, record.size()));
        }
        CodeCurrentRecord();
        std::string result;
        for (const FieldDescriptor& field : ListLayout.fields)
            result += Concat(RoleText(field), '|');
        // Bars at the end are dropped, so expected lines stop at their last filled field.
        return TrimChar(result, TextEnd::Trailing, '|');
    }

    test::TestHome home;
};

TEST_F(RecordCoderTest, FillsEveryResultField) {
    UseLayout({{DeliveryAddress, 20},
               {City, 25},
               {State, 2},
               {ZipPlus4, 10},
               {CarrierRoute, 4},
               {DeliveryPoint, 2},
               {BarcodeChecksum, 1},
               {CountyCode, 3},
               {CongressionalDistrict, 2},
               {AddressRecordType, 2},
               {ReturnCode, 2},
               {FieldType::Footnote, 2}});
    EXPECT_EQ(Coded("1 main street|saint augustine beach|lf"),
              "1 MAIN ST|SAINT AUGUSTINE BEACH|FL|12345-6789|1001|01|4|109|04|S|31|AN");
    // House 500 lies outside the range 1 to 99. The old add-on, route and other results are
    // cleared, and only the five-digit ZIP and the code 21 remain.
    EXPECT_EQ(Coded("500 Main St|x|FL|12345-1111|C009|11|1|999|99|S|31|N"),
              "500 Main St|x|FL|12345|||||||21");
    // The Quarry range has no add-on, so address and city are standardised but the old 1111 is
    // removed and the code is 33.
    EXPECT_EQ(Coded("5 Quarry Rd|Saint Augustine Beach|FL|12345-1111"),
              "5 QUARRY RD|SAINT AUGUSTINE BEACH|FL|12345||||||S|33|D");

    CodingOptions.mixedCase = 'Y';
    CodingOptions.routeNumbers = 'N';
    CodingOptions.clearAddOn = 'N';
    EXPECT_EQ(Coded("1 MAIN STREET|||12345"),
              "1 Main St|Saint Augustine Beach|FL|12345-6789|CR01|01|4|109|04|S|31|BN");
    // With clearAddOn off, the same failure keeps 1111 and is marked X.
    EXPECT_EQ(Coded("500 Main St|x|FL|12345-1111"), "500 Main St|x|FL|12345-1111|||||||21|X");

    // The counters cover all five records above: 31 came from the first and fourth, N from the
    // same two, and S from every record but the two for house 500.
    EXPECT_EQ(CodingCounters.keptAddOns, 1);
    EXPECT_EQ(CodingCounters.returnCodes[31 - CodingCounts::FirstCode], 2);
    EXPECT_EQ(CodingCounters.footnotes['N' - 'A'], 2);
    EXPECT_EQ(CodingCounters.recordTypes[RangeTypeLetters.find('S')], 3);
}

TEST_F(RecordCoderTest, UniqueZipsAndSmallTowns) {
    UseLayout({{DeliveryAddress, 20}, {City, 10}, {ZipPlus4, 9}, {AddressRecordType, 1}});
    // An empty add-on is filled with the 0001 of the ZIP's range, while the 5555 already in the
    // next record is kept.
    EXPECT_EQ(Coded("1 Hall Rd||33333"), "1 HALL RD|CAMPUS|333330001|U");
    EXPECT_EQ(Coded("1 Hall Rd||333335555"), "1 HALL RD|CAMPUS|333335555|U");
    CodingOptions.smallTown = 'Y';
    // No range has this street, but with smallTown on the record takes the town's general delivery
    // add-on 9999. The address line itself is not restyled.
    EXPECT_EQ(Coded("6 Any Road||22222"), "6 Any Road|TINY|222229999|G");
}

TEST_F(RecordCoderTest, TheUnitGoesToTheSuiteField) {
    UseLayout({{DeliveryAddress, 24}, {Suite, 8}, {City, 25}, {Zip, 5}});
    // The unit may arrive inside the address or in its own field; both ways end in the same suite
    // text.
    for (const char* record : {"40 Tower Plaza Suite 7|||12345", "40 Tower Plz|7||12345"})
        EXPECT_EQ(Coded(record), "40 TOWER PLZ|STE 7|SAINT AUGUSTINE BEACH|12345");
}

TEST_F(RecordCoderTest, TheAlternateLineIsKeptOnlyWhenItCodes) {
    UseLayout({{DeliveryAddress, 14}, {DeliveryAddress, 14}, {City, 4}, {Zip, 5}, {ReturnCode, 2}});
    CodingOptions.standardCity = 'N';
    // The line that codes moves to the second address field and the other takes the first. When
    // neither codes, as in the last record, both stay where they were.
    EXPECT_EQ(Coded("1 Main St|Attn Sales||12345"), "Attn Sales|1 MAIN ST||12345|31");
    EXPECT_EQ(Coded("1 Main St|||12345"), "|1 MAIN ST||12345|31");
    EXPECT_EQ(Coded("Attn Sales|500 Main St||12345"), "Attn Sales|500 Main St||12345|21");
}

TEST_F(RecordCoderTest, AnAddressThatCannotBeStoredIsNotLost) {
    UseLayout({{AdditionalAddress, 30},
               {DeliveryAddress, 17},
               {City, 16},
               {Zip, 5},
               {FieldType::Footnote, 5}});
    // The full line needs 21 characters and the field has 17, so vowels are dropped until "1
    // CNSTNTNPLE BLVD" fits exactly. The city is cut from 21 to 16 in the same manner.
    EXPECT_EQ(Coded("1 Constantinople Blvd|||12345"),
              "|1 CNSTNTNPLE BLVD|SINT AGSTN BEACH|12345|BZR");
    // With the apartment even the shortened line is too long, so the original text stays in the
    // additional field and the delivery field remains empty.
    EXPECT_EQ(Coded("1 Constantinople Blvd Apt 100|||12345"),
              "1 Constantinople Blvd Apt 100||SINT AGSTN BEACH|12345|BYR");
}

TEST_F(RecordCoderTest, NothingChangesWithoutTheFieldsOrWithAFaultyRangeFile) {
    UseLayout({{DeliveryAddress, 20}, {Zip, 5}});
    EXPECT_EQ(Coded("1 main street|12345"), "1 main street|12345");

    // The heading lacks most columns. The second UseLayout is needed for the session to meet this
    // file; the record must then come back untouched, add-on included.
    home.Write("resident/zip4.tsv", "zip\tcity\n");
    UseLayout({{DeliveryAddress, 20}, {City, 10}, {ZipPlus4, 9}});
    EXPECT_EQ(Coded("1 main street||123456789"), "1 main street||123456789");
}

TEST_F(RecordCoderTest, OptionsThatTheFileLacksKeepTheirValues) {
    CodingOptions.standardCity = 'N';
    // The file stops after nine lines but eleven are written back, so the last two come from the
    // values already held. "YES" returns as "Y".
    home.Write("Z4PARMS.TXT", "YES\r\nN\r\nY\r\nY\r\nOne\r\n\r\n\r\nFour\r\nX\r\n");
    ReadCodingOptions();
    WriteCodingOptions();
    EXPECT_EQ(home.Read("Z4PARMS.TXT"),
              "Y\r\nN\r\nY\r\nY\r\nOne\r\n\r\n\r\nFour\r\nY\r\nN\r\nN\r\n");
}

}  // namespace
}  // namespace lettrova
