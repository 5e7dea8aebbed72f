// Statements that several tests start from.
#pragma once

#include "postage/bulk.h"
#include "postage/periodicals.h"

namespace lettrova::postage {

// The tests work with figures derived from these counts, such as the total of 351.201 and the text
// of single lines, so a change here alters expected values in several of them. Counts that are not
// listed are zero.
inline PeriodicalsStatement SamplePeriodical() {
    PeriodicalsStatement statement;
    statement.entries[PeriodicalsField::Weight] = "0.25";
    statement.entries[PeriodicalsField::Advertising] = "35";
    statement.entries[PeriodicalsField::Category] = "2";
    statement.entries[PeriodicalsField::PresortBasis] = "1";
    statement.pound[1] = {400, 15, 5};
    statement.pound[2] = {1200, 60};
    statement.pound[3] = {300};
    statement.piece[0] = {290, 280};
    statement.piece[4] = {900, 900};
    statement.piece[12] = {800, 800};
    statement.piece[15] = {100, 420};
    statement.countyPound[0] = {150};
    statement.countyPound[1] = {90, 10};
    statement.countyPiece[0] = {100, 100};
    statement.countyPiece[12] = {150, 150};
    statement.countyPiece[15] = {150, 77};
    // The second row weighs 24 x 0.25 = 6 lb. The third comes to 1.5 lb and is charged as 2.
    statement.foreign = {{{2500, 2500}, {20, 4, 1200}, {6, 0, 1850}}};
    statement.commingled = {"7", 50, 48, 13, 12.5L};
    return statement;
}

// The weight stays text, as it would be typed, so that a test can pass "1.0001" and have it parsed
// without loss. The counts stay empty for each test to fill in.
inline BulkStatement SampleBulk(PostageClass postageClass, BulkType type,
                                std::string_view ounces = "1") {
    BulkStatement statement;
    statement.SetForm({postageClass, type});
    statement.entries[BulkField::Weight] = ounces;
    statement.entries[BulkField::Category] = "1";
    return statement;
}

}  // namespace lettrova::postage
