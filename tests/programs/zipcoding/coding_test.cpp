/*
 * Runs ZIP+4 coding on small lists and checks the records, the indexes, the statistics in TEST.CAS
 * and the printed form. Coding takes two programs: qz-zsort selects and sorts the records, leaves
 * their numbers in TEST.SRT and four counts in QXKAV.INF, and hands on to qz-kav, which codes them
 * in that order. Tests that go through RunPrePass or the menu cover both halves, while those that
 * call HandOver write the two files themselves and start qz-kav alone. A list must be made before
 * either program runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/numbers.h"
#include "console/text.h"
#include "console/text_file.h"
#include "listmaker/list_check.h"
#include "support/program_run.h"

namespace lettrova::test {
namespace {

using listmaker::FindListFault;
using listmaker::ListKind;
using listmaker::ReadRows;
using listmaker::Row;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view RangeFile =
    "zip\tcity\tstate\tstreet\tsuffix\tlow\thigh\tplus4\troute\n"
    "05401\tBurlington\tVT\tElm\tSt\t1\t999\t1101\tC001\n"
    "05401\tBurlington\tVT\tOak\tAve\t1\t999\t1102\tC002\n"
    "03301\tConcord\tNH\tAsh\tRd\t1\t999\t2201\tR003\n";

constexpr std::string_view Quietly = "[KAV]\nDO PRINT3553=N\n";

// Lines of the statistics file.
enum CasLine { Total = 12, Matched, RouteCoded = 15, Previously = 17, NotFound = 29, Unique = 39 };

// The first three have a range in RangeFile. The fourth names a street that has none, and the
// fifth has a ZIP that starts with a colon, the character just after 9, so that a check of digits
// which is off by one would let it through.
const std::vector<Row> Mixed = {
    {"5 Oak Avenue", "Burlington", "VT", "05401"},
    {"7 Elm Street", "Burlington", "VT", "05401"},
    {"9 Ash Road", "Concord", "NH", "03301"},
    {"1 Nowhere Plaza", "Concord", "NH", "033019999"},
    {"3 Elm Street", "Burlington", "VT", ":5401"},
    {"4 Elm Street", "Burlington", "VT", "05401"},  // hidden
};

class Coding : public testing::Test {
protected:
    // Without this file the pre-pass refuses to start, so each test begins with it in place and
    // replaces or removes it where that is the point.
    Coding() { home.Write("resident/zip4.tsv", RangeFile); }

    // The match code is the first word of the route, which is field 10.
    static void MakeList(std::vector<Row> rows, std::vector<RecordNumber> hidden = {},
                         ListKind kind = ListKind::Native, std::vector<RecordNumber> deleted = {}) {
        // Fields are numbered 2, 4, 6 and so on, which makes Route, the fifth, number 10. The
        // other 38 entries are zero.
        const std::array<Int16, 40> routeWord = {-1, 10};
        listmaker::MakeList({.kind = kind,
                             .fields = {{"Address", FieldType::DeliveryAddress, 30},
                                        {"City", FieldType::City, 20},
                                        {"State", FieldType::State},
                                        {"ZIP", FieldType::ZipPlus4, 9},
                                        {"Route", FieldType::CarrierRoute},
                                        {.caption = "Match",
                                         .type = FieldType::MatchCode,
                                         .width = 4,
                                         .definition = std::string(AsText(BytesOf(routeWord)))}},
                             .indexes = {{{"ZIP"}, {"Route"}}, {{"Address"}}, {{"Match"}}},
                             .records = std::move(rows),
                             .hidden = std::move(hidden),
                             .deleted = std::move(deleted)});
    }

    // Repeats the first three rows of Mixed, so every record can be coded. In a list of 6, the New
    // Hampshire records are 3 and 6.
    static std::vector<Row> Houses(int count) {
        std::vector<Row> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back(Mixed[i % 3]);
        return rows;
    }

    // The enum counts lines from 1 and the vector from 0. A file that is too short makes at()
    // throw, which fails the test instead of yielding a number.
    static int Statistic(CasLine line) {
        std::vector<std::string> lines;
        EXPECT_EQ(ReadTextLines("TEST.CAS", lines), DosError::None);
        return ParseNumber(lines.at(line - 1));
    }

    // As the pre-pass would leave it.
    void HandOver(const std::vector<Int32>& order, std::string_view counts = "1\n0\n0\n0\n") const {
        // The record numbers go out as raw four-byte values in the order in which they are to be
        // coded, without a count or an end mark.
        home.Write("TEST.SRT", {reinterpret_cast<const char*>(order.data()), order.size() * 4});
        home.Write("QXKAV.INF", counts);
    }

    // Despite the name this covers the coding too when the pre-pass succeeds, as qz-zsort hands on
    // to the second program. The status is therefore that of the whole run.
    RunResult RunPrePass(std::string_view script,
                         std::map<std::string, std::string> environment = {}) const {
        home.Write("./script.txt", script);
        return RunUnattended(home,
                             {{"--script", home.Path("./script.txt"), "qz-zsort"}, environment});
    }

    TestHome home;
};

// The other tests use the native kind, so these two kinds are run through the full course here.
class CodingEachKind : public Coding, public testing::WithParamInterface<ListKind> {};
INSTANTIATE_TEST_SUITE_P(, CodingEachKind, testing::Values(ListKind::DateStamped, ListKind::Dbase));

TEST_P(CodingEachKind, CodesSortsAndReportsFromAScript) {
    MakeList(Mixed, {6}, GetParam());
    const RunResult run = RunPrePass("[KAV]\nSET NAME=PAT\nDO OUTPUT=5 OUTFILE=CASS.TXT\n");
    EXPECT_EQ(run.status, 0) << run.errors;

    // The match code follows the new route, so its index has to change along with the one on ZIP
    // and route. The fourth record could not be coded: its address stays as typed, but its old
    // add-on is cut off and 033019999 becomes 03301. The fifth and sixth are not touched at all.
    EXPECT_THAT(ReadRows(listmaker::Records::InUse),
                ElementsAre(Row{"5 OAK AVE", "BURLINGTON", "VT", "054011102", "C002", "C002"},
                            Row{"7 ELM ST", "BURLINGTON", "VT", "054011101", "C001", "C001"},
                            Row{"9 ASH RD", "CONCORD", "NH", "033012201", "R003", "R003"},
                            Row{"1 Nowhere Plaza", "Concord", "NH", "03301", "", ""},
                            Row{"3 Elm Street", "Burlington", "VT", ":5401", "", ""},
                            Row{"4 Elm Street", "Burlington", "VT", "05401", "", ""}));
    EXPECT_EQ(FindListFault(), "");
    // Records 3, 4, 2, 1 as four-byte numbers, lowest byte first. The ZIP decides first, and
    // within 05401 Elm comes before Oak although its house number is higher. Record 5 with its bad
    // ZIP and the hidden record 6 are not handed on.
    EXPECT_EQ(home.Read("TEST.SRT"), std::string("\3\0\0\0\4\0\0\0\2\0\0\0\1\0\0\0", 16));
    EXPECT_EQ(home.Read("QXKAV.INF"), "1\r\n0\r\n0\r\n0\r\n");
    // Three of the four records handed on were matched, which gives the 75.00 % on the form.
    EXPECT_THAT((std::array{Statistic(Total), Statistic(Matched), Statistic(NotFound)}),
                ElementsAre(4, 3, 1));
    EXPECT_THAT(home.Read("CASS.TXT"),
                testing::AllOf(HasSubstr(" PAT "), HasSubstr("75.00 %"), HasSubstr("Footnotes")));
}

TEST_F(Coding, SkipsWhatIsCodedAndStillReportsIt) {
    MakeList(Houses(120));
    // Codes records 11 to 30, both ends included, so that 20 of the 120 are already coded when the
    // loop starts.
    ASSERT_EQ(RunPrePass("[KAV]\nDO PRINT3553=N RANGE=11-30\n").status, 0);
    EXPECT_EQ(Statistic(Total), 20);

    // The first pass skips the 20 and looks up 100, and the second skips 120 and looks up none.
    // The total, matched and route figures stay at 120 in both, because skipped records are still
    // reported.
    for (const int previously : {20, 120}) {
        EXPECT_EQ(
            RunScript(home, "[MAIN]\nDO TOOLS KAV\n[KAV]\nSET SKIP=Y\nDO PRINT3553=N\n").status, 0);
        EXPECT_THAT((std::array{Statistic(Total), Statistic(Matched), Statistic(RouteCoded),
                                Statistic(Previously), Statistic(Unique)}),
                    ElementsAre(120, 120, 120, previously, 120 - previously));
    }
    EXPECT_EQ(FindListFault(), "");
    // The printer file may have been created, but nothing may have been printed to it.
    EXPECT_FALSE(home.Exists("ports/LPT1") && !home.Read("ports/LPT1").empty());
}

TEST_F(Coding, LeavesAFailureUnwrittenWhenThereIsNothingToTell) {
    MakeList({{"1 Nowhere Plaza", "Concord", "NH", "033019999", "R009"}});
    const std::vector<Row> before = ReadRows();
    // With CLEAR=N a record that cannot be coded keeps its old add-on and route. Without that
    // setting 033019999 would be cut to 03301, as in the script test above.
    EXPECT_EQ(RunPrePass("[KAV]\nSET CLEAR=N\nDO PRINT3553=N\n").status, 0);
    EXPECT_EQ(ReadRows(), before);
}

TEST_F(Coding, SortsElsewhereWhenMemoryIsShort) {
    MakeList(Houses(6000));
    const std::pair<const char*, const char*> cases[] = {
        {"0", "Performing Sort On Disk: C:\\QXSORT"},
        {"4", "Performing Sort On Disk: C:\\QXSORT"},
        {"64", "Using EMS Memory For Sort"}};
    // The number of handles decides where the sort goes once the heap is too small: 0 and 4 lead
    // to the disk and 64 to expanded memory. The result must be the same either way.
    for (const auto& [handles, heading] : cases) {
        home.Set("sort", "expanded_memory_handles", handles);
        Terminal terminal(home, RunOptions{.environment = {{"LETTROVA_TEST_HEAP", "70000"}}});
        terminal.WaitFor("Leave Lettrova");
        terminal.Send("{F6}", "Coding Options");
        terminal.Send("{F2}", "AND or OR");
        terminal.Send("{Enter}", "Enter Start Position");
        // F5 pauses the sort, which holds the heading on the screen long enough to be read. The
        // second F5 lets it go on.
        terminal.Send("{Enter}{F5}", "User Defined Sort Paused");
        EXPECT_TRUE(terminal.Shows(heading)) << terminal.Picture();
        terminal.Send("{F5}", "Print Form 3553");

        EXPECT_EQ(Statistic(Matched), 6000);
        EXPECT_EQ(FindListFault(), "");
        EXPECT_THAT(FindFiles("C:\\QXSORT\\*.*"), IsEmpty());
        // An existing report would make the next round ask about the list coded before, and its
        // figures could pass for new ones.
        home.Remove("TEST.CAS");
    }
}

TEST_F(Coding, DoesNotHandOnWhenThePrePassCannotDoItsWork) {
    MakeList(Mixed);
    // A refusal has to leave none of the three files, or a later start of qz-kav could take up an
    // order that belongs to no finished pre-pass.
    const auto expectRefusal = [&](std::string_view script, std::string_view reason,
                                   std::map<std::string, std::string> environment = {}) {
        const RunResult run = RunPrePass(script, std::move(environment));
        EXPECT_EQ(run.status, 1) << reason;
        EXPECT_THAT(run.errors, HasSubstr(reason));
        for (const char* name : {"QXKAV.INF", "TEST.SRT", "TEST.CAS"})
            EXPECT_FALSE(home.Exists(name)) << reason;
    };
    expectRefusal("[MAIN]\n", "[KAV] Not Found");
    expectRefusal("[KAV]\nDO SELECT=NONE\n", "Selection Set Not Found");
    // Record 5 is the one with the colon in its ZIP, so the range is valid but holds nothing to
    // code.
    expectRefusal("[KAV]\nDO RANGE=5-5\n", "No record passes");
    expectRefusal(Quietly, "Insufficient Disk Space", {{"LETTROVA_TEST_DISK_FREE", "0"}});
    home.Write("resident/zip4.tsv", Concat(RangeFile, "nonsense\n"));
    expectRefusal(Quietly, "Line 5");
    home.Remove("resident/zip4.tsv");
    expectRefusal(Quietly, "no street ranges");
    // The ranges are put back first, so that the list without address fields is the one reason
    // left to refuse.
    home.Write("resident/zip4.tsv", RangeFile);
    listmaker::MakeList({.fileName = "NAMES", .fields = {{"Name", FieldType::Text, 9}}});
    expectRefusal(Quietly, "cannot be ZIP+4 coded");
}

TEST_F(Coding, GivesFreeAndHiddenSlotsNoKeys) {
    MakeList(Houses(3), {1}, ListKind::Native, {2});
    // Record 1 is hidden and record 2 deleted. The hidden one is coded but must stay out of the
    // indexes, the deleted one is passed over, and record 3 counts twice, which makes a total of
    // 3.
    HandOver({1, 2, 3, 3});
    EXPECT_EQ(RunScript(home, Quietly, "qz-kav").status, 0);
    EXPECT_EQ(FindListFault(), "");
    EXPECT_EQ(ReadRows(listmaker::Records::Hidden).at(0).front(), "5 OAK AVE");
    EXPECT_EQ(Statistic(Total), 3);
}

TEST_F(Coding, DistrustsWhatThePrePassLeft) {
    MakeList(Houses(3));
    const std::string before = home.Read("TEST.DAT");
    // In turn: a number past the last of three records, a zero, a negative number, two counts
    // where four are needed, and a negative count. In the first case record 1 would be good, yet
    // the data file must not change, so one bad entry spoils the whole order.
    const std::pair<std::vector<Int32>, const char*> cases[] = {{{1, 4}, "1\n0\n0\n0\n"},
                                                                {{0}, "1\n5\n5\n5\n"},
                                                                {{-1}, "1\n0\n0\n0\n"},
                                                                {{1}, "1\n0\n"},
                                                                {{1}, "1\n-5\n0\n0\n"}};
    for (const auto& [order, counts] : cases) {
        HandOver(order, counts);
        EXPECT_EQ(RunScript(home, Quietly, "qz-kav").status, 1);
        EXPECT_EQ(home.Read("TEST.DAT"), before);
        EXPECT_FALSE(home.Exists("TEST.CAS"));
        EXPECT_EQ(FindListFault(), "");
    }
}

TEST_F(Coding, CountsOnlyWrittenBatchesAfterACancel) {
    MakeList(Houses(3));
    // Five million entries for the same record keep the coding busy until the cancel arrives. The
    // sevens are counts that the pre-pass is supposed to have reached already.
    HandOver(std::vector<Int32>(5'000'000, 1), "1\n7\n7\n7\n");
    Terminal terminal(home, "qz-kav");
    terminal.WaitFor("Encoding File");
    terminal.Send("{F10}", "(Y or N)");
    terminal.Send("Y", "Print Form 3553");
    terminal.Send("N");
    terminal.WaitForExit();

    // Records are written in batches of 50, and a batch that the cancel cuts off is not counted.
    // With two batches written, the unique count is 100 and the total 107, as counting goes on
    // from the 7 handed over.
    EXPECT_EQ(Statistic(Unique) % 50, 0);
    EXPECT_EQ(Statistic(Total), 7 + Statistic(Unique));
    EXPECT_EQ(Statistic(Matched), Statistic(Total));
    EXPECT_EQ(FindListFault(), "");
}

TEST_F(Coding, ReturnsToTheMenuAfterACancelledSort) {
    MakeList(Houses(3));
    Terminal terminal(home, "qz-zsort");
    terminal.WaitFor("Coding Options");
    terminal.Send("{F2}", "AND or OR");
    terminal.Send("{Enter}", "Enter Start Position (1-3");
    // F10 arrives during the sort, before anything has been handed on, so neither file may be left
    // for the second program.
    terminal.Send("{Enter}{F10}", "(Y or N)");
    terminal.Send("Y", "nothing was coded");
    terminal.Send("{Enter}");
    terminal.WaitForExit();
    EXPECT_FALSE(home.Exists("QXKAV.INF") || home.Exists("TEST.SRT"));
}

TEST_F(Coding, OffersAnotherSelectionAndCodesASavedSetAlone) {
    MakeList(Houses(6));
    Terminal terminal(home, "qz-zsort");
    terminal.WaitFor("Coding Options");
    terminal.Send("{F2}", "AND or OR");
    // Two steps down from the address lead to the state. The criterion is saved as Granite before
    // the selection is accepted.
    terminal.Send("c{Down}{Down}=nh{Enter}{F6}Granite{Enter}{F2}", "Enter Start Position");
    // Records 1 and 2 are both in Vermont, so the range and the selection have nothing in common,
    // and the program offers to select again.
    terminal.Send("1{Enter}2{Enter}", "No record passes");
    terminal.Send("y", "Granite");
    terminal.Send("{F10}", "(Y or N)");
    terminal.Send("y");
    terminal.WaitForExit();

    // There is no such drive, so nothing runs until the setting is mended.
    home.Set("sort", "drive", "Q");
    const RunResult refused = RunPrePass("[KAV]\nDO SELECT=GRANITE PRINT3553=N\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.errors, HasSubstr("[sort] drive"));
    EXPECT_FALSE(home.Exists("TEST.CAS"));
    home.Set("sort", "drive", "");
    EXPECT_EQ(RunPrePass("[KAV]\nDO SELECT=GRANITE PRINT3553=N\n").status, 0);
    // Granite takes records 3 and 6. Record 2 keeps its typed address, which shows that the set
    // and not the whole list was coded.
    EXPECT_EQ(Statistic(Total), 2);
    EXPECT_EQ(ReadRows().at(1).front(), "7 Elm Street");
    EXPECT_EQ(ReadRows().at(2).front(), "9 ASH RD");
}

TEST_F(Coding, IsRunFromTheMenuAndReprinted) {
    MakeList(Houses(6));
    Terminal terminal(home);
    terminal.WaitFor("Leave Lettrova");
    terminal.Send("{F6}", "Coding Options");
    terminal.Send("{F2}", "AND or OR");
    terminal.Send("{Enter}", "Enter Start Position");
    terminal.Send("7{Enter}", "run from 1 to 6");
    terminal.Send("{Enter}");
    // The next start position is typed after the message has gone, so that its keys are not taken
    // as the answer to the message.
    terminal.WaitUntilGone("run from 1 to 6");
    terminal.Send("3{Enter}", "Enter End Position (3-6");
    terminal.Send("{Enter}", "Print Form 3553");
    EXPECT_TRUE(terminal.Shows("Per Cent: 100"));
    terminal.Send("{Alt-F3}", "How Many Copies");  // accepts the answer, and starts no script
    terminal.Send("01", "Print Summary Page");
    terminal.Send("{Enter}", "Leave Lettrova");
    // The refused 7 leaves the start open, 3 is taken and the end stays at 6, so records 3 to 6
    // are coded.
    EXPECT_EQ(Statistic(Total), 4);
    const std::string report = home.Read("ports/LPT1");
    // If the heading of the summary were not found, substr would return the whole report, and the
    // comparison of form with report below would catch it.
    const std::string form = report.substr(0, report.find("Summary of Return Codes"));
    EXPECT_THAT(form, HasSubstr("100.00 %"));
    EXPECT_NE(form, report);

    terminal.Send("{F6}", "coded before");
    terminal.Send("Y", "How Many Copies");
    terminal.Send("2", "Print Summary Page");
    terminal.Send("Y", "Leave Lettrova");
    // The port file grows with each printing. Two copies with the summary add the form, one
    // summary and the form again, so the summary is printed with the first copy alone.
    EXPECT_EQ(home.Read("ports/LPT1"), report + report + form);
}

}  // namespace
}  // namespace lettrova::test
