/*
 * Checks the status file, a report of fixed lines in which each kind of program has its own
 * section. ListHistory is tested in memory first, by adding finished runs and comparing its lines.
 * Whole sessions then show when the file is written and that lines from elsewhere survive.
 */
#include "datastore/status_file.h"

#include <gmock/gmock.h>

#include "console/text.h"
#include "console/text_file.h"
#include "datastore/list_directory.h"
#include "store_fixture.h"

namespace lettrova::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The last two numbers are the start and end in minutes, so a run takes 45 minutes. The numbers
// before them are the session's counts, all different so that a mixed-up column shows.
FinishedRun RunOf(std::string program, RunResults results) {
    return {
        std::move(program), "03/05/96", " 1:05 PM", {1, 2000, 3, 4, 600, 645}, std::move(results)};
}

RunResults Results(int count, std::string name, RunResults::Merge merge = {}) {
    return {count, std::move(name), merge, {}};
}

TEST(ListHistory, ElapsedTimes) {
    const std::tuple<int, int, std::string> cases[] = {
        {5, 5, " < 1 minute"},  {0, 1, " 1 minute"},        {1430, 20, " 30 minutes"},
        {0, 60, " 60 minutes"}, {0, 61, "1 hour 1 minute"}, {0, 120, "2 hours"},
    };
    for (const auto& [start, end, text] : cases)
        EXPECT_EQ(ElapsedTimeText(start, end), text);
}

TEST(ListHistory, EachProgramWritesItsOwnSectionOnly) {
    using enum RunResults::Merge;
    const std::string when = "  03/05/96  1:05 PM";
    const std::tuple<FinishedRun, int, std::string> cases[] = {
        {RunOf("QZ-MAINT.EXE", {}), 4, "    2,000        3        4        1    45 minutes"},
        {RunOf("QZ-LABRP.EXE", Results(1200, "ZIP\x18Name\x19")), 15,
         "    1,200 ZIP/Name\\                in  45 minutes"},
        {RunOf("QZ-REPT.EXE", Results(1, "A")), 32,
         "        1 A                        in  45 minutes"},
        {RunOf("QZ-FORMS.EXE", Results(2, "B")), 38,
         "        2 B                        in  45 minutes"},
        {RunOf("QZ-TRNSF.EXE", Results(3, "a:\\x\\new.txt", ByIndex)), 44,
         "        3 NEW.TXT-Index Merge      in  45 minutes"},
        {RunOf("QZ-MERGE.EXE", Results(5, "C")), 50,
         "        4 C                        in  45 minutes"},
    };
    for (const auto& [run, line, text] : cases) {
        ListHistory history("Members");
        std::vector<std::string> expected = history.Lines();
        // Line numbers in the table start at 1. The rest of the expected lines stay as in an empty
        // history, so writing into another section fails the comparison.
        expected[line - 1] = when + text;
        EXPECT_TRUE(history.Add(run));
        EXPECT_EQ(history.Lines(), expected);
    }
    // Nothing is added for a label run without results, nor for a program that has no section.
    EXPECT_FALSE(ListHistory("").Add(RunOf("QZ-LABRP.EXE", {})));
    EXPECT_FALSE(ListHistory("").Add(RunOf("QZ-KAV.EXE", Results(1, ""))));
}

TEST(ListHistory, ThePresortReplacesItsLines) {
    ListHistory history("Members");
    history.Add(RunOf("QZ-BULK1.EXE",
                      {900, "ZIP", {}, {7, {6, 50}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 1000}}}));
    // Takes the nine lines at positions 20 to 28; the end pointer is exclusive.
    EXPECT_THAT(std::vector(&history.Lines()[20], &history.Lines()[29]),
                ElementsAre(" Presort completed on 03/05/96  1:05 PM sorted in  45 minutes",
                            " Names Included: 900  Non-USPS: 7", "                   Min   Max",
                            "   Pack Size        6    50", "   Carrier Route     1     2",
                            "   Mixed Route       3     4         Output: ZIP Order",
                            "   5 Digit           5     6", "   3 Digit           7     8",
                            "   State             9  1000"));
}

using StatusFileTest = StoreTest;

TEST_F(StatusFileTest, SessionsThatChangedSomethingAreKeptNewestFirst) {
    listmaker::MakeList(People());
    const auto session = [this](
                             int added, const std::function<void()>& also = [] {}) {
        const Outcome outcome = RunAsProgram([&] {
            InitListStatusFile();
            // The totals are set after InitListStatusFile and still reach the file, as it is
            // written when the program ends.
            SessionTotals.added = added;
            also();
        });
        EXPECT_EQ(outcome.errors, "");
    };
    session(0);
    // Both switches are changed in memory alone. The next session loads its data anew, so the one
    // with 500 writes the file again.
    session(1, [] { Directory.statusFilesOn = false; });
    session(1, [] { CurrentList.statusFileOff = true; });
    EXPECT_FALSE(home.Exists("TEST.INF"));

    session(500);
    std::vector<std::string> lines;
    ASSERT_EQ(ReadTextLines("TEST.INF", lines), DosError::None);
    EXPECT_EQ(lines[0], "              Status file for Test List");
    lines[14] = "another program's line";
    // Shortens the file to 20 lines. The next session has to fill it up to its full 55 without
    // losing the foreign line.
    lines.resize(20);
    ASSERT_EQ(WriteTextLines("TEST.INF", lines), DosError::None);

    for (int added = 501; added <= 510; ++added)
        session(added);
    lines.clear();
    ASSERT_EQ(ReadTextLines("TEST.INF", lines), DosError::None);
    ASSERT_EQ(lines.size(), 55);
    // The section has ten lines, at positions 3 to 12. The ten new sessions fill them, which
    // pushes out the one with 500.
    EXPECT_THAT(lines[3], HasSubstr(" 510 "));
    EXPECT_THAT(lines[12], HasSubstr(" 501 "));
    EXPECT_THAT(lines[13], HasSubstr("Labels:"));
    EXPECT_EQ(lines[14], "another program's line");
    EXPECT_THAT(lines[48], HasSubstr("Export:"));
}

}  // namespace
}  // namespace lettrova::test
