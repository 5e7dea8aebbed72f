/*
 * Saves statements as lines of text with PostalDataLines and loads them again with LoadPostalData.
 * Two tests fix the layout line by line, and the others check that a saved statement comes back
 * with the same contents. Where a whole statement has to be compared, it is turned into lines
 * again and the lines are compared. The last test feeds in lines that cannot be loaded and expects
 * both the right LoadResult and an unchanged statement.
 */
#include "postage/postal_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "postage/rate_part.h"
#include "samples.h"

namespace lettrova::postage {
namespace {

using enum PostageClass;
using testing::ElementsAre;

TEST(PostalData, ThePeriodicalsLayout) {
    PeriodicalsStatement statement = SamplePeriodical();
    statement.type = PeriodicalsType::Special;
    const Lines lines = PostalDataLines(statement);
    ASSERT_EQ(lines.size(), 72u);
    const std::map<int, std::string> expected{
        {1, "QXLISTPSVARS"}, {2, "2"},
        {16, "2"},           {19, "0.25"},
        {27, "400 15 5 "},   {50, "100 420 0 "},
        {52, "90 10 "},      {68, "150 77 "},
        {70, "20 4 1200 "},  {72, "7        50        48        13      12.500"}};
    for (const auto& [number, text] : expected)
        EXPECT_EQ(lines[number - 1], text) << number;

    PeriodicalsStatement loaded;
    // With Skip the Special type in the lines is passed over and the new statement stays Regular;
    // the second load takes it over.
    ASSERT_EQ(LoadPostalData(lines, TypeLine::Skip, loaded), LoadResult::Loaded);
    EXPECT_TRUE(loaded.IsRegular());
    ASSERT_EQ(LoadPostalData(lines, TypeLine::Use, loaded), LoadResult::Loaded);
    EXPECT_EQ(PostalDataLines(loaded), lines);
}

// The number is stored without padding, directly before figures in columns of fixed width: in the
// layout above, the 7 is followed by ten columns for the 50. An empty number, or one with a blank
// inside, could not be found by splitting the line at blanks.
TEST(PostalData, AnyCommingledStatementNumberReadsBack) {
    for (const char* number : {"", "A 1", "1234567890"}) {
        PeriodicalsStatement statement, loaded;
        statement.commingled = {number, 12'345'678, 48, 13, 1234.5L};
        ASSERT_EQ(LoadPostalData(PostalDataLines(statement), TypeLine::Use, loaded),
                  LoadResult::Loaded);
        EXPECT_EQ(loaded.commingled.statementNumber, number);
        EXPECT_EQ(loaded.commingled.copies, 12'345'678);
        EXPECT_EQ(loaded.commingled.postage, 1234.5L);
    }
}

TEST(PostalData, TheBulkLayout) {
    BulkStatement statement = SampleBulk(Third, BulkType::Metered);
    statement.form.affixed = PostageAffixed::LowestRate;
    statement.entries[BulkField::FirstRemark] = "Spring, summer and autumn";
    statement[Part::A].counts[25] = 40;
    statement[Part::D] = {.counts = {{0, 0, 9}}, .variant = 3};
    const Lines lines = PostalDataLines(statement);
    EXPECT_EQ(lines[1], "2 3 2");
    // Commas are left out and the remark is cut after 18 characters, which here leaves the blank
    // behind "and".
    EXPECT_EQ(lines[15], "Spring summer and ");
    // Behind the first 22 lines each part with counts has a line with its letter and variant, then
    // a row code and a count for each filled cell. Cell 25 of part A has code -13. Parts B and C
    // are empty and write nothing.
    EXPECT_THAT(Lines(lines.begin() + 22, lines.end()),
                ElementsAre("A0", "-13", "40", "D3", "1", "9"));
}

// Each count is set to the rate of its own cell, so counts that change places show up wherever the
// rates differ. A cell with a rate of 0 keeps the count 0.
TEST(PostalData, EveryBulkFormAndEveryCellWithARateSurvivesSaving) {
    for (PostageClass postageClass : {First, Third}) {
        for (int item = 1; BulkTypes(postageClass).Has(item); ++item) {
            BulkStatement statement = SampleBulk(postageClass, BulkTypeOfItem(postageClass, item));
            for (Part part : AllParts) {
                const RatePart rates(statement, part);
                for (int cell = 1; cell <= rates.CellCount(); ++cell)
                    statement[part].counts[cell] = rates.Rate(cell);
            }
            BulkStatement loaded;
            ASSERT_EQ(LoadPostalData(PostalDataLines(statement), TypeLine::Use, loaded),
                      LoadResult::Loaded);
            EXPECT_EQ(loaded.form.Title(), statement.form.Title());
            EXPECT_EQ(loaded.nonProfit, statement.nonProfit);
            for (Part part : AllParts)
                EXPECT_EQ(loaded[part].counts, statement[part].counts) << Letter(part);
        }
    }
}

// Takes the statement by value, so the caller can use the same one for several refusals. Any trace
// of a load that was begun and then refused would show in the second set of lines.
template <typename Statement>
void ExpectRefused(const Lines& lines, LoadResult result, Statement statement) {
    const Lines before = PostalDataLines(statement);
    EXPECT_EQ(LoadPostalData(lines, TypeLine::Use, statement), result) << lines.size();
    EXPECT_EQ(PostalDataLines(statement), before);
}

TEST(PostalData, AFileThatCannotBeUsedChangesNothing) {
    BulkStatement bulk = SampleBulk(First, BulkType::Metered, "3");
    bulk[Part::B].counts[1] = 5;
    const Lines bulkLines = PostalDataLines(bulk);
    const Lines periodicalLines = PostalDataLines(SamplePeriodical());

    // From the first line on the data is recognized, so each of these 71 beginnings is CutShort
    // and not NotPostalData.
    for (int kept = 1; kept < 72; ++kept) {
        ExpectRefused({periodicalLines.begin(), periodicalLines.begin() + kept},
                      LoadResult::CutShort, PeriodicalsStatement());
    }
    // 22 is left out because the part lines start behind it, so a cut there falls between
    // sections. With 23 lines the part has no row code, and with 24 the row code has no count.
    for (int kept : {1, 21, 23, 24})
        ExpectRefused({bulkLines.begin(), bulkLines.begin() + kept}, LoadResult::CutShort,
                      BulkStatement());
    ExpectRefused({}, LoadResult::NotPostalData, bulk);
    ExpectRefused({"Dear Sir"}, LoadResult::NotPostalData, SamplePeriodical());
    ExpectRefused(periodicalLines, LoadResult::OtherProgram, bulk);
    ExpectRefused(bulkLines, LoadResult::OtherProgram, SamplePeriodical());
}

}  // namespace
}  // namespace lettrova::postage
