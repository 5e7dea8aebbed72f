/*
 * Tests the ZIP+4 lookup from the range file up to the engine. RangeTable reads tab-separated
 * ranges or names the line it stumbles on, AddressMatcher finds the range for an address typed by
 * a person, and ZipEngine answers requests by ZIP+4 in pages and walks through the ranges of a
 * ZIP. The tables are written with bars for legibility and pass through WithTabs before use.
 */
#include "resident/zip4_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_home.h"

namespace lettrova {
namespace {

std::string WithTabs(std::string text) {
    std::ranges::replace(text, '|', '\t');
    return text;
}

// Columns go by their heading, so their order is free, and a line may stop early when the rest is
// empty. Both line endings and a blank line occur on purpose. The two Main ranges differ by
// parity, the two Lantern ranges by direction, and the three Tower ranges share one house number
// and differ by type, apartment and firm.
const std::string Ranges = WithTabs(
    "street|zip|city|state|low|high|plus4|suffix|predir|postdir|parity|unit|unit_low|unit_high|"
    "firm|type\r\n"
    "Main|11111|Oakton|NY|100|198|1001|Street|||E\r\n"
    "Main|11111|Oakton|NY|101|199|1002|St|||O\r\n"
    "Lantern|11111|Oakton|NY|1|99|2001|Way|N\n"
    "Lantern|11111|Oakton|NY|1|99|2002|Way|South\n"
    "North Park|11111|Oakton|NY|1|99|2500|Ave||NW\n"
    "Tower|11111|Oakton|NY|40|40|3000|Plz||||||||H\n"
    "Tower|11111|Oakton|NY|40|40|3001|Plz||||Apt|1|20\n"
    "Tower|11111|Oakton|NY|40|40|3099|Plz|||||||Acme, Inc.\n"
    "Quarry|11111|Oakton|NY|1|9||Rd\n"
    "P.O. Box|11111|Oakton|NY|1|99|0101\n"
    "RR 2|11111|Oakton|NY|1|99|9702\n"
    "\n"
    "Willow|11112|Oakton|NY|1|99|4001|Ln\n"
    "General Delivery|22222|Tiny|VT|||9999\n"
    "|33333|Campus|VT|||0001|||||||||U\n");

TEST(AddressMatcher, GivesEachKindOfAnswer) {
    using enum ZipResult;
    struct Case {
        AddressQuery query;
        ZipResult result;
        const char* footnotes;
        const char* coded = "";  // address, ZIP+4 and delivery point
    };
    // Fills in the place that most cases share, so that the cases which spell out a whole query
    // are those where city, state or ZIP is the point.
    const auto in = [](const char* address, const char* second = "") {
        return AddressQuery{address, second, "Oakton", "NY", "11111"};
    };
    // For 123 Main the odd range 1002 applies, and the delivery point 23 is the end of the house
    // number. Apartment 12 lies within 1 to 20 and gives 12 instead, while apartment 77 falls back
    // on the building's own range with 99. A Lantern address without a direction fits both ranges
    // and gets no code, yet North Park keeps its North, as that belongs to the street name. A box
    // on the second line is tolerated, but beside a street on one line it is refused.
    const Case cases[] = {
        {in("102 Main St"), Unique, "", "102 MAIN ST 11111-1001 02"},
        {in("123 main street."), Unique, "N", "123 MAIN ST 11111-1002 23"},
        {in("123 Main Ave"), Unique, "LN", "123 MAIN ST 11111-1002 23"},
        {in("123 Main St Rear"), Unique, "", "123 MAIN ST REAR 11111-1002 23"},
        {in("123 1/2 Main St 4B"), Unique, "N", "123 1/2 MAIN ST # 4B 11111-1002 23"},
        {in("123 Main St", "PO Box 5"), Unique, "K", "123 MAIN ST 11111-1002 23"},
        {in("7 South Latnern Way"), Unique, "MN", "7 S LANTERN WAY 11111-2002 07"},
        {in("7 North Park Avenue NW"), Unique, "N", "7 NORTH PARK AVE NW 11111-2500 07"},
        {in("40 Tower Plaza #12"), Unique, "N", "40 TOWER PLZ APT 12 11111-3001 12"},
        {in("40 Tower Plz", "Acme Inc"), Unique, "", "40 TOWER PLZ 11111-3099 40"},
        {in("40 Tower Plz"), Default, "H", "40 TOWER PLZ 11111-3000 99"},
        {in("40 Tower Plz Apt 77"), Default, "S", "40 TOWER PLZ APT 77 11111-3000 99"},
        {in("5 Quarry Rd"), Unique, "D", "5 QUARRY RD 11111- 05"},
        {in("P.O. Box 9"), Unique, "N", "PO BOX 9 11111-0101 09"},
        {in("Rural Route 2 Box 14"), Unique, "N", "RR 2 BOX 14 11111-9702 14"},
        {in("3 Willow Ln"), Unique, "A", "3 WILLOW LN 11112-4001 03"},
        {{"102 Main St", "", "Okton", "", "11111"}, Unique, "B", "102 MAIN ST 11111-1001 02"},
        {{"6 Any Rd", "", "Tiny", "VT", "22222"}, Default, "W", "6 ANY RD 22222-9999 99"},
        {{"Old Hall", "", "Campus", "VT", "33333"}, Default, "", "OLD HALL 33333-0001 99"},
        {in("7 Lantern Way"), MultipleResponse, "I"},
        {in("900 Main St"), AddressNotFound, ""},
        {in("123 Main Hill Rd"), AddressNotFound, ""},
        {in("Main St"), AddressNotFound, "I"},
        {in("102 Main St PO Box 9"), InvalidDualAddress, ""},
        {in(" "), PlaceOnly, ""},
        {{"1 Main St", "", "Oakton", "XQ", ""}, InvalidState, "C"},
        {{"1 Main St", "", "Elmton", "NY", ""}, InvalidCity, "C"},
        {{"1 Main St", "", "Elmton", "TX", "99999"}, InvalidCityStateZip, "C"},
    };

    RangeTable table;
    // Load returns a fault if there is one, so an empty result means success.
    ASSERT_FALSE(table.Load(Ranges));
    AddressMatcher matcher(table);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.address);
        const AddressMatch& match = matcher.Match(c.query);
        EXPECT_EQ(match.result, c.result);
        EXPECT_EQ(match.footnotes, c.footnotes);
        // The range, address and delivery point are compared for coded answers alone. The others
        // have no expected text, and front() needs at least one range.
        if (IsCoded(match.result)) {
            const Range& range = *match.ranges.front();
            EXPECT_EQ(
                Concat(match.address, ' ', range.zip, '-', range.addOn, ' ', match.deliveryPoint),
                c.coded);
        }
    }
}

TEST(RangeTable, NamesTheLineOfAFault) {
    const std::string head = "zip|city|state|street|low|high|plus4\n11111|A|NY|B|1|2|0001\n";
    const std::pair<std::string, const char*> cases[] = {
        {"", "1 no column zip"},
        {"zip|town", "1 unknown column town"},
        {head + "1111|A|NY|B|1|2|0001", "3 zip is not 5 digits"},
        {head + "\n11111|A|NY|B|9|2|0001", "4 low and high are no range"},
        {head + "11111|A|NY|B|1|2|00001", "3 plus4 is too long"},
        {head + "11111|A|NY|B|1|2|0001|x", "3 too many columns"}};
    for (const auto& [text, expected] : cases) {
        // A table that loads without complaint becomes an empty fault, which fails the comparison
        // instead of reading a value that is not there.
        const RangeFault fault = RangeTable().Load(WithTabs(text)).value_or(RangeFault{});
        EXPECT_EQ(Concat(fault.line, ' ', fault.reason), expected);
    }
}

TEST(ZipEngine, PagesItsCandidatesAndEndsAScanWithAnotherKey) {
    const test::TestHome home;
    // There is no range file yet. The failed search must not be remembered, since the same call
    // has to succeed once the file is written.
    EXPECT_EQ(ZipEngine::Find(), nullptr);
    std::string text = "zip|city|state|street|low|high|plus4\n22222|B|NY|Last|1|2|0002\n";
    for (int i = 10; i < 22; ++i)
        text += Concat("11111|A|NY|Street", i, "|1|9|1234\n");
    home.Write("resident/zip4.tsv", WithTabs(text));
    ZipEngine& engine = *ZipEngine::Find();
    engine.OpenSession();

    ZipRequestBlock block;
    block.stamp = ZipRequestBlock::Stamp;
    // The ZIP and its add-on run together as nine digits. All twelve streets share 1234, so they
    // are all candidates.
    block.address.Set("111111234");
    engine.LookUpZipPlus4(block);
    EXPECT_EQ(block.candidateCount, 12);
    EXPECT_EQ(block.candidates[0].high.Text(), "0000000009");
    engine.NextCandidates(block);
    // A page holds ten of the twelve candidates, so the second page starts with STREET20 and ends
    // with STREET21. The slot after it must be blank and not keep STREET12 from the first page.
    EXPECT_EQ(block.candidates[1].street.Text(), "STREET21");
    EXPECT_EQ(block.candidates[2].street.Text(), "");

    for (const auto& [zip, expected] : {std::pair("11111", 12), std::pair("22222", 1)}) {
        ZipRecord place;
        ASSERT_TRUE(engine.FindZip(zip, place));
        StreetRange range;
        int count = 0;
        // The caller ends the scan by watching the key. After the ranges of 11111 comes one of
        // 22222, but after the last range of the table nothing follows, so the engine itself has
        // to supply a different key there.
        for (engine.FirstStreetRange(place.key, range); range.key.Text() == place.key.Text();
             engine.NextStreetRange(range))
            ++count;
        EXPECT_EQ(count, expected);
    }
}

}  // namespace
}  // namespace lettrova
