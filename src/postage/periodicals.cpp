/*
 * Computes the postage of a periodicals statement from its typed entries and count matrices.
 * Pounds are weighed and rounded up zone by zone, then charged by zone and summed; pieces are
 * charged by presort level and lowered by discounts. The type of statement and the county select
 * the rate tables. Nothing is stored back into the statement: ComputeTotals works out each part
 * afresh, so screen and form agree as long as their entries do. Money stays unrounded here and is
 * rounded only when it is written.
 */
#include "postage/periodicals.h"

#include <algorithm>

#include "console/text.h"

namespace lettrova::postage {

namespace {

// Rates for a pound, in mills: 168 is $0.168. Agriculture differs from regular in the first three
// zones only, and special only in the non-advertising rate.
struct PoundRateTable {
    std::array<Mills, Zones> advertising;
    Mills nonAdvertising;
};
constexpr PoundRateTable RegularPoundRates{{168, 178, 196, 204, 224, 258, 292, 332, 367}, 147};
constexpr PoundRateTable AgriculturePoundRates{{126, 134, 147, 204, 224, 258, 292, 332, 367}, 147};
constexpr PoundRateTable SpecialPoundRates{{168, 178, 196, 204, 224, 258, 292, 332, 367}, 107};
constexpr std::array<Mills, CountyZones> CountyPoundRates{107, 117};

struct PieceRateTable {
    std::array<Mills, PresortLevels> levels;
    Mills deliveryUnitDiscount;
    Mills sectionalCenterDiscount;
    // In dollars, as 0.0005 is half a mill and would not fit into whole Mills.
    Dollars nonAdvertisingDiscount;  // for each piece and each per cent
};
constexpr PieceRateTable RegularPieceRates{
    {201, 192, 182, 178, 158, 154, 147, 143, 158, 154, 139, 143, 119, 114, 104}, 14, 3, 0.0005L};
constexpr PieceRateTable SpecialPieceRates{
    {170, 163, 153, 147, 127, 123, 117, 112, 127, 123, 110, 112, 89, 87, 82}, 5, 3, 0.00035L};
// The zeros for the last two discounts are what limits the county to the delivery unit discount,
// since Discount() adds up all three.
constexpr PieceRateTable CountyPieceRates{
    {77, 77, 77, 77, 77, 73, 73, 62, 77, 73, 60, 62, 40, 35, 33}, 3, 0, 0};

const PoundRateTable& PoundRatesOf(const PeriodicalsStatement& statement) {
    if (!statement.IsRegular())
        return SpecialPoundRates;
    return statement.ScienceOfAgriculture() ? AgriculturePoundRates : RegularPoundRates;
}

const PieceRateTable& PieceRatesOf(const PeriodicalsStatement& statement, County county) {
    if (county == County::Inside)
        return CountyPieceRates;
    return statement.IsRegular() ? RegularPieceRates : SpecialPieceRates;
}

// Rounds up twice. At 0.0625 pounds and 50 per cent advertising, 1001 copies weigh 62.5625, taken
// as 63 pounds, of which 31.5, taken as 32, are advertising.
PoundRow WeighRow(const PeriodicalsStatement& statement, const CountRow& counts, Mills rate) {
    PoundRow row{.counts = counts, .copies = counts[0] + counts[1] + counts[2], .rate = rate};
    row.pounds = statement.WeightPerCopy().TimesRoundedUp(row.copies);
    row.advertisingPounds =
        Decimal::FromUnits(statement.AdvertisingPercent(), 100).TimesRoundedUp(row.pounds);
    return row;
}

// Charges the row, then adds it to the subtotal. The subtotal sums pounds that are already
// rounded: two zones of half a pound each make two pounds, not one. Its rate stays 0, as the rows
// have different ones.
void AddRow(PoundPart& part, PoundRow row, Count chargedPounds) {
    row.postage = Charge(row.rate, chargedPounds);
    part.rows.push_back(row);

    PoundRow& sum = part.subtotal;
    for (std::size_t column = 0; column < row.counts.size(); ++column)
        sum.counts[column] += row.counts[column];
    sum.copies += row.copies;
    sum.pounds += row.pounds;
    sum.advertisingPounds += row.advertisingPounds;
    sum.postage += row.postage;
}

}  // namespace

bool PeriodicalsStatement::ScienceOfAgriculture() const {
    // A mark left over on a special statement has no effect.
    return IsRegular() && !WithoutOuterBlanks(entries[PeriodicalsField::AgricultureMark]).empty();
}

Decimal PeriodicalsStatement::WeightPerCopy() const {
    return Decimal::Parse(entries[PeriodicalsField::Weight]);
}

int PeriodicalsStatement::AdvertisingPercent() const {
    // The limit of 100 keeps the advertising pounds of a row from passing its pounds, so that the
    // rest in ComputePoundPart does not fall below zero.
    return std::clamp(ParseNumber(entries[PeriodicalsField::Advertising]), 0, 100);
}

PoundPart ComputePoundPart(const PeriodicalsStatement& statement, County county) {
    PoundPart part;
    if (county == County::Inside) {
        for (int zone = 0; zone < CountyZones; ++zone) {
            const PoundRow row =
                WeighRow(statement, statement.countyPound[zone], CountyPoundRates[zone]);
            // In the county all pounds are charged at the zone's rate, whatever the advertising.
            // The non-advertising pounds stay 0 and add nothing to the postage below.
            AddRow(part, row, row.pounds);
        }
    } else {
        const PoundRateTable& rates = PoundRatesOf(statement);
        for (int zone = 0; zone < Zones; ++zone) {
            const PoundRow row =
                WeighRow(statement, statement.pound[zone], rates.advertising[zone]);
            AddRow(part, row, row.advertisingPounds);
        }
        // Taken from the subtotals and charged at one rate for all zones. In the example of 63 and
        // 32 pounds, 31 are left: at the regular rates of the first zone, $5.376 and $4.557 make
        // $9.933.
        part.nonAdvertisingPounds = part.subtotal.pounds - part.subtotal.advertisingPounds;
        part.nonAdvertisingRate = rates.nonAdvertising;
    }
    part.postage =
        part.subtotal.postage + Charge(part.nonAdvertisingRate, part.nonAdvertisingPounds);
    return part;
}

PiecePart ComputePiecePart(const PeriodicalsStatement& statement, County county) {
    const PieceRateTable& rates = PieceRatesOf(statement, county);
    const CountMatrix& counts = county == County::Inside ? statement.countyPiece : statement.piece;

    PiecePart part;
    for (int level = 0; level < PresortLevels; ++level) {
        const PieceRow row{counts[level][PieceCell::Copies], counts[level][PieceCell::Qualified],
                           rates.levels[level]};
        part.levels[level] = row;
        part.copies += row.copies;
        part.pieces += row.pieces;
        part.subtotal += row.Amount();
    }

    // The discount row comes right after the 15 levels in the same matrix, so the loop above must
    // stop short of it.
    const CountRow& discounted = counts[PieceCell::DiscountRow];
    part.deliveryUnit = {.pieces = discounted[PieceCell::DeliveryUnit],
                         .rate = rates.deliveryUnitDiscount};
    part.sectionalCenter = {.pieces = discounted[PieceCell::SectionalCenter],
                            .rate = rates.sectionalCenterDiscount};
    // Needs the sum of all levels, so it follows the loop. With 50 per cent advertising, 1000
    // qualified pieces at the regular rate get 50 x 1000 x 0.0005, or $25.
    part.nonAdvertisingDiscount =
        (100 - statement.AdvertisingPercent()) * part.pieces * rates.nonAdvertisingDiscount;
    return part;
}

ForeignPart ComputeForeignPart(const PeriodicalsStatement& statement) {
    ForeignPart part;
    for (int region = 0; region < ForeignRegions; ++region) {
        // The matrix holds different things in one type: row 0 has a weight for each region in
        // ten-thousandths of a pound, 625 being 0.0625, and the last column of the region rows is
        // a rate in mills, not a count.
        const Count weight = statement.foreign[ForeignCell::WeightRow][region];
        const CountRow& row = statement.foreign[ForeignCell::FirstRegionRow + region];
        part[region] = {Decimal::FromUnits(weight, ForeignWeightUnits),
                        row[ForeignCell::Subscribers], row[ForeignCell::Others],
                        row[ForeignCell::Rate]};
    }
    return part;
}

PeriodicalsTotals ComputeTotals(const PeriodicalsStatement& statement) {
    // The two names take the regions in the order of their index, and the binding compiles only
    // while there are exactly two.
    const auto [canada, elsewhere] = ComputeForeignPart(statement);
    return {.pound = ComputePoundPart(statement, County::Outside).postage,
            .countyPound = ComputePoundPart(statement, County::Inside).postage,
            .piece = ComputePiecePart(statement, County::Outside).Postage(),
            .countyPiece = ComputePiecePart(statement, County::Inside).Postage(),
            .foreign = canada.Postage() + elsewhere.Postage(),
            .commingled = statement.commingled.postage};
}

}  // namespace lettrova::postage
