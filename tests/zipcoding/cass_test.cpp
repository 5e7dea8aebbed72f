/*
 * Checks how coding statistics are turned into the lines of a data file, a printed form and a
 * summary. Sample supplies one set of figures to most tests, with values distinct enough to show
 * which line each ends up on. The file format is also read back, whole and cut short, to cover
 * older or incomplete input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "zipcoding/cass_pages.h"

namespace lettrova::zipcoding {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// The total of 1,500 seen in the tests equals 1010 processed less 10 bypassed plus 500 previously
// encoded. Against it, 1000 matched gives 66.67 % and 1500 route coded gives 100 %.
CassStatistics Sample() {
    CassStatistics statistics;
    statistics.options.skipCoded = 'Y';
    statistics.options.mailer = {"Pat <^> Lee", "Acme", "1 Main St", std::string(40, 'x')};
    statistics.dateProcessed = "03/05/96";
    statistics.databaseDate = "06/01/95";
    statistics.SetFigures({.previouslyEncoded = 500,
                           .matched = 1000,
                           .routeCoded = 1500,
                           .processed = 1010,
                           .bypassed = 10});
    // Return codes are stored from FirstCode on, so a code's index is the code less FirstCode.
    statistics.counts.returnCodes[20 - CodingCounts::FirstCode] = 7;
    statistics.counts.returnCodes[31 - CodingCounts::FirstCode] = 1234;
    // The count for code 34 is there to be missed: the file test asserts that no line holds 99.
    statistics.counts.returnCodes[34 - CodingCounts::FirstCode] = 99;
    statistics.counts.footnotes.front() = 3;
    statistics.counts.recordTypes.back() = 4;
    return statistics;
}

TEST(CasFile, HasEachValueOnItsLine) {
    const std::vector<std::string> lines = CasFileLines(Sample());
    ASSERT_THAT(lines, SizeIs(75));
    EXPECT_THAT(std::span(lines).first(5), ElementsAre("Y", "Y", "N", "Y", "Pat <^> Lee"));
    EXPECT_THAT(std::span(lines).subspan(8, 9),
                ElementsAre("Y", "03/05/96", "06/01/95", "     1,500", "1000", "    66.67 %",
                            "1500", "   100.00 %", "       500"));
    // These positions are fixed by the format: the count of code 31, the first footnote and, on
    // the very last line, the last record type.
    EXPECT_THAT((std::array{lines[38], lines[41], lines[74]}), ElementsAre("1234", "3", "4"));
    EXPECT_THAT(lines, Not(Contains("99")));

    // Writing what was parsed must give the same lines again, which covers every value without
    // naming it.
    EXPECT_EQ(CasFileLines(ParseCasFile(lines)), lines);
    // Ten lines end with the processing date at index 9, so the database date at index 10 is
    // absent and must come out empty.
    EXPECT_EQ(ParseCasFile(std::span(lines).first(10)).databaseDate, "");
}

TEST(CasFile, DividesNothingByNoRecords) {
    CassStatistics statistics;
    statistics.SetFigures({});
    EXPECT_EQ(statistics.matchedPercent, "     0.00 %");
}

TEST(CassReport, FillsInTheForm) {
    const auto lines = CassFormLines(Sample(), "C:\\DATA\\MEMBERS.DAT", Frames::Plain);
    ASSERT_THAT(lines, SizeIs(41));
    // The last of the 41 lines is left out, as it does not have the form's width of 76.
    EXPECT_THAT(std::span(lines).first(40), Each(SizeIs(76)));
    // Values are fitted to their boxes: of the list's path only the first 14 characters appear,
    // "C:\DATA\MEMBER".
    EXPECT_THAT(
        std::span(lines).subspan(14, 6),
        ElementsAre(
            " -------------------------------------------------------------------------- ",
            "|L|B1 List Processor's Name       |B2 Date Processed|B3 ZIP4 Database Date |",
            "|I| Pat <^> Lee                   |    03/05/96     |       06/01/95       |",
            "|S| ------------------------------+ ----------------+ ---------------------|",
            "|T|B4 Address List Name           |B5 # of Lists    |B6 Total Records      |",
            "| |         C:\\DATA\\MEMBER        |     1           |           1,500      |"));
    EXPECT_EQ(lines[24],
              "|T|C1 Records Delivery Point Coded|      1000       |         66.67 %      |");
    // The mailer's last line has 40 letters and the box shows 32.
    EXPECT_EQ(lines[35],
              "|L|with this form has been Delivery Point| " + std::string(32, 'x') + "|");

    // Drawn frames use code page characters, which are converted so that they can be compared with
    // UTF-8 literals.
    const auto drawn = CassFormLines(Sample(), "", Frames::Graphics);
    EXPECT_THAT(ToUtf8(drawn[0]), StartsWith("┌───"));
    EXPECT_THAT(ToUtf8(drawn[6]), StartsWith("│O││───"));
}

TEST(CassReport, SummarisesTheCodesThatHaveTexts) {
    CassStatistics statistics = Sample();
    EXPECT_THAT(
        CassSummaryLines(statistics),
        testing::IsSupersetOf(
            {"31 Unique ZIP+4                 1,234", "99 # Previously Encoded           500",
             "A ZIP Code Corrected               3", "G General Delivery                4"}));
    // With skipCoded off, the lines for 99 and 20 must both vanish, although code 20 still has a
    // count of 7.
    statistics.options.skipCoded = 'N';
    EXPECT_THAT(CassSummaryLines(statistics),
                Each(Not(testing::AnyOf(StartsWith("99"), StartsWith("20")))));
}

}  // namespace
}  // namespace lettrova::zipcoding
