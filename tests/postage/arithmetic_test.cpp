// Every expected figure here was worked out by hand from the rate tables.
#include <gtest/gtest.h>

#include "postage/rate_part.h"
#include "samples.h"

namespace lettrova::postage {
namespace {

using enum PostageClass;

// EXPECT_NEAR compares doubles, hence the cast. The tolerance absorbs the binary error of sums of
// decimals and is still far below a tenth of a mill.
#define EXPECT_DOLLARS(actual, expected) EXPECT_NEAR(static_cast<double>(actual), expected, 1e-7)

// Rounding up must start from the exact decimal. In binary, 0.07 x 100 comes out slightly above 7
// and would round up to 8. Likewise 0.0625 x 160 is exactly 10 and stays 10, while 161 pieces give
// 10.0625 and so 11.
TEST(Figures, RoundingWorksOnTheTypedDecimal) {
    EXPECT_EQ(Decimal::Parse("0.07").TimesRoundedUp(100), 7);
    EXPECT_EQ(Decimal::Parse("0.0625").TimesRoundedUp(160), 10);
    EXPECT_EQ(Decimal::Parse("0.0625").TimesRoundedUp(161), 11);
    EXPECT_EQ(Decimal::Parse("").TimesRoundedUp(161), 0);
    EXPECT_EQ(Decimal::Parse("99.9999").TimesRoundedUp(2'000'000'000), 199'999'800'000);
    for (int mills = 1; mills < 10'000; ++mills)
        ASSERT_EQ(Decimal::Parse(RealToText(mills / 1000.0L, 0, 3)).ToUnits(1000), mills);
    // ToUnits drops what is smaller than a unit: 1234.9 becomes 1234.
    EXPECT_EQ(Decimal::Parse(".12349").ToUnits(10'000), 1234);
}

// A figure too wide for its column first loses its commas and then pushes the column wider, but
// keeps its digits. "1,234,567" needs nine places, so eight take it without commas. Rates are
// given in mills.
TEST(Figures, NoColumnLosesADigit) {
    EXPECT_EQ(CountColumn(999'999, 8), " 999,999");
    EXPECT_EQ(CountColumn(1'234'567, 8), " 1234567");
    EXPECT_EQ(CountColumn(123'456'789, 8), " 123456789");
    EXPECT_EQ(AmountColumn(12345.5L, 8, 4), "12345.5000");
    EXPECT_EQ(RateColumn(124, 2), ".124");
    EXPECT_EQ(RateColumn(1111, 2), " 1.111");
}

// Pounds are rounded up per entry: 420 copies of 0.25 lb weigh 105 lb, and 35 percent of that,
// 36.75, counts as 37. The piece charges use the second figure of each pair, 280 + 900 + 800 =
// 1980, and 65 is the percentage that does not advertise.
TEST(Periodicals, ARegularStatement) {
    const PeriodicalsTotals totals = ComputeTotals(SamplePeriodical());
    // 105, 315 and 75 lb, of which 37, 111 and 27 advertise; 320 lb do not.
    EXPECT_DOLLARS(totals.pound, 6.586 + 21.756 + 5.508 + 47.04);
    // Less 65 x 1980 x 0.0005, 100 x 0.014 and 420 x 0.003.
    EXPECT_DOLLARS(totals.piece, 56.28 + 142.2 + 95.2 - 64.35 - 1.4 - 1.26);
    EXPECT_DOLLARS(totals.countyPound, 4.066 + 2.925);  // 38 and 25 lb
    EXPECT_DOLLARS(totals.countyPiece, 7.7 + 6 - 0.45);
    EXPECT_DOLLARS(totals.foreign, 7.2 + 3.7);  // 6 and 2 lb
    // The four sums above and the 12.50 of the commingled statement together give this total.
    EXPECT_DOLLARS(totals.Sum(), 351.201);
}

// On the regular form the mark lowers the first two advertising charges and leaves the third. The
// entry stays set when the type changes to Special, where those charges are back at 6.586 and
// 21.756. There the 320 lb without advertising cost 34.24 and not 47.04.
TEST(Periodicals, TheAgricultureMarkCountsOnTheRegularFormOnly) {
    PeriodicalsStatement statement = SamplePeriodical();
    statement.entries[PeriodicalsField::AgricultureMark] = "X";
    EXPECT_DOLLARS(ComputeTotals(statement).pound, 4.958 + 16.317 + 5.508 + 47.04);

    statement.type = PeriodicalsType::Special;
    const PeriodicalsTotals totals = ComputeTotals(statement);
    EXPECT_DOLLARS(totals.pound, 6.586 + 21.756 + 5.508 + 34.24);
    EXPECT_DOLLARS(totals.piece, 47.6 + 114.3 + 71.2 - 45.045 - 0.5 - 1.26);
}

// Part D is charged by the piece and by the pound: 400 pieces at 4 ounces are 100 lb, which gives
// 1.2 + 54.2. The 20 extra pieces cost 1 dollar but are not in the 2407.
TEST(Bulk, AThirdClassStatementAtBothKindsOfRate) {
    BulkStatement statement = SampleBulk(Third, BulkType::Metered, "4");
    statement[Part::A].counts[3] = 1000;
    statement[Part::A].counts[32] = 500;
    statement[Part::B].counts[9] = 200;
    statement[Part::B].counts[5] = 7;  // between two columns: counted, but not charged
    statement[Part::C].counts[21] = 300;
    statement[Part::D].counts[9] = 400;  // 100 lb
    statement.entries[BulkField::ExtraPieces] = "20";
    statement.entries[BulkField::ExtraRate] = ".05";
    EXPECT_EQ(statement.TotalPieces(), 2407);
    EXPECT_DOLLARS(TotalPostage(statement), 146 + 54.5 + 37.2 + 51 + (1.2 + 54.2) + 1);
    statement.nonProfit = true;
    EXPECT_DOLLARS(TotalPostage(statement), 83 + 27 + 20.2 + 39.9 + (7.6 + 38.8) + 1);
}

// A started ounce counts in full, so 1.0001 pays like 2, and a weight of 0 pays like 1. For a
// hundred pieces the second and the fourth ounce add 23 dollars each, the third just 18.8 or 19.3.
// The last three amounts are the same at every weight.
TEST(Bulk, AFirstClassStatementByWeight) {
    const struct {
        const char* ounces;
        double a, b, c;
    } cases[] = {{"0", 23.3, 24.8, 26.7}, {"1", 23.3, 24.8, 26.7},   {"1.0001", 46.3, 47.8, 49.7},
                 {"2", 46.3, 47.8, 49.7}, {"2.5", 65.1, 66.6, 69.0}, {"4", 88.1, 89.6, 92.0}};
    for (const auto& [ounces, a, b, c] : cases) {
        SCOPED_TRACE(ounces);
        BulkStatement statement = SampleBulk(First, BulkType::Permit, ounces);
        statement[Part::A].counts[1] = statement[Part::B].counts[2] = 100;
        statement[Part::C].counts[2] = 100;
        // Neither surcharges nor cards go by weight.
        statement[Part::B].counts[5] = statement[Part::C].counts[8] = 100;
        statement[Part::D].counts[8] = 100;
        EXPECT_DOLLARS(TotalPostage(statement), a + b + c + 0.5 + 1 + 19);
    }
}

TEST(Bulk, RowCodes) {
    EXPECT_EQ(CellRowCode(Third, Part::A, 25), -13);
    EXPECT_EQ(CellRowCode(Third, Part::B, 16), -30);
    EXPECT_EQ(CellRowCode(First, Part::B, 6), 16);
    // These codes belong to no cell. The last is the smallest int, whose sign cannot be reversed
    // without overflow; it is written as a difference because its digits alone do not fit an int.
    for (int code : {0, 7, 11, -7, -26, -2'147'483'647 - 1})
        EXPECT_EQ(CellOfRowCode(Third, Part::A, code), std::nullopt) << code;
}

// Third class has room for four filled cells, first class takes the fifth as well. SetForm keeps
// the counts, so the same five cells are judged twice. A count in a second part rules the form out
// again.
TEST(Bulk, OnlyAShortSinglePartFitsOnTheForm) {
    BulkStatement statement = SampleBulk(Third, BulkType::Permit);
    for (int cell = 1; cell <= 4; ++cell)
        statement[Part::D].counts[cell] = 1;
    EXPECT_EQ(SinglePartCheck(statement), Part::D);
    statement[Part::D].counts[5] = 1;
    EXPECT_EQ(SinglePartCheck(statement), std::nullopt);
    statement.SetForm({First});
    EXPECT_EQ(SinglePartCheck(statement), Part::D);
    statement[Part::A].counts[1] = 1;
    EXPECT_EQ(SinglePartCheck(statement), std::nullopt);
}

}  // namespace
}  // namespace lettrova::postage
