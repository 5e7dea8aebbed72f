/*
 * Plays keystrokes into the maintenance program's tools and compares the list on disk with the
 * rows expected. A test makes its list from a ListPlan, starts the program, sends the keys and
 * calls Leave before it reads columns or printer output. The first tests use small lists whose
 * result can be followed by hand. The last one runs tools drawn at random on a list of 400
 * records, up to sixty in a row, each on what the one before left.
 */
#include <random>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "tools_test.h"

namespace lettrova::test {
namespace {

using enum FieldType;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

class Tools : public ToolsTest {
protected:
    enum { Name, Street, Seen, Number };

    // The counters run from 4 to 1 against record numbers 1 to 4, so record order and No order
    // cannot be confused. Seen holds the pairs 31, 98, 12, which the conversion tool has to turn
    // into 12, 31, 98.
    static ListPlan People(ListKind kind = ListKind::DateStamped) {
        return {.kind = kind,
                .fields = {{"Name", Text, 10},
                           {"Street", Text, 16},
                           {"Seen", Date},
                           {"No", Counter, 3}},
                .indexes = {{{"Name"}}, {{"Street"}}, {{"No"}}},
                .records = {{"Moss", "1 main st", "319812", "  4"},
                            {"Ames", "007  Elm ST", "", "  3"},
                            {"Cole", "State St", "", "  2"},
                            {"Bell", "", "", "  1"}}};
    }
};

TEST_F(Tools, SearchStaysAtTheHitThatWasWanted) {
    Start(People());
    Type({"{F4}{F3}st{Enter}guw{Enter}"});
    EXPECT_TRUE(terminal->Shows("Value Found") && terminal->Shows("Moss"));
    // The y goes on from Moss to the next hit and the n stops there. That hit is Ames, whose
    // street has ST in capitals, so case does not count.
    Type({"y", "n"});
    terminal->WaitFor("F8Options");
    EXPECT_TRUE(terminal->Shows("Name: Ames"));

    Type({"{F8}hCole{Enter}b{Enter}"});
    terminal->Send("{Enter}", "F8Options");
    terminal->WaitFor("Name: Ames");
}

TEST_F(Tools, ReplacingAsksAtEachHitAndLogsItInTheGalley) {
    Start(People());
    // The answers y, n, y fall to Moss, Ames and Cole. Cole's State St becomes State 1ST with
    // State untouched, because only whole words are matched.
    Type({"{Alt-G}", "{F8}gst{Enter}1ST{Enter}guw{Enter}", "y", "n", "y", "{Enter}"});
    Type({"{Alt-F7}", "{Home}{F7}a"});
    Leave();
    // InUse still includes Bell, who is hidden, but not Moss, who is deleted. Moss counts among
    // the report's two changes all the same.
    EXPECT_EQ(Column(Street, Records::InUse), (Texts{"007  Elm ST", "State 1ST", ""}));
    EXPECT_THAT(home.Read("ports/LPT1"),
                AllOf(HasSubstr("Gally Report for: Test List"),
                      HasSubstr("Code  Rec No Name       Street           Seen     No  \r\n====="),
                      HasSubstr("OLD        1 Moss       1 main st        31/98/12   4 \r\n"
                                "NEW        1 Moss       1 main 1ST       31/98/12   4 \r\n"),
                      ContainsRegex("HID +4 Bell.*DEL +1 Moss"),
                      HasSubstr("Changed:      2\r\n    Number Deleted:      1\r\n"
                                "    Number Hidden:       1\r\n")));
}

TEST_F(Tools, TheGalleyResumesAfterAnotherPrintoutAndEndsWhenCancelled) {
    Start(People());
    Type({"{Alt-G}", "{F8}e{F4}", "{F10}", "{Alt-F7}", "{Alt-F7}{F10}", "y", "{Alt-G}"});
    Leave();
    EXPECT_THAT(home.Read("ports/LPT1"),
                ContainsRegex("Alt-Key Definitions.*Gally Report.*HID +4 .*Gally Report.*Totals"));
}

TEST_F(Tools, ReplaceValuesStampsTheVerifiedRecords) {
    Start(People());
    // A star keeps the character in its place, so **X* turns Moss into MoXs; F3 empties Street.
    // The first y turns verifying on, and the next four answers go to the records in turn, which
    // leaves Ames and Bell alone.
    Type({"{Alt-D}ca" + AllRecords(), "**X*{Enter}{F3}{F2}", "y", "y", "n", "y", "n", " "});
    Leave();
    EXPECT_EQ(Column(Name), (Texts{"MoXs", "Ames", "CoXe", "Bell"}));
    EXPECT_EQ(Column(Street), (Texts{"", "007  Elm ST", "", ""}));
}

TEST_F(Tools, ReplaceValuesWaitsForAKeyHoweverItEnds) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"entry cancelled", {"X{Enter}{F10}", "y"}},
        {"nothing marked", {"{F2}"}},
        {"verifying cancelled", {"X{Enter}{F2}", "{F10}", "y"}},
    };
    Start(People());
    for (const auto& [how, steps] : cases) {
        SCOPED_TRACE(how);
        Type({"{Alt-D}ca" + AllRecords()});
        for (const std::string& step : steps)
            Type({step});
        terminal->WaitFor("Press any key to continue");
        terminal->Send(" ", MainMenu);
    }
    Leave();
    EXPECT_EQ(Column(Name), (Texts{"Moss", "Ames", "Cole", "Bell"}));
}

TEST_F(Tools, FieldToolsFilterTranslateAndConvert) {
    home.Write("WORDS.RPL", "ST Street\r\n");
    Start(People(ListKind::Dbase));
    Type({"{Alt-D}cb{Down}{Down}y{F10}"});
    terminal->WaitFor("F8Options");
    // The street 007  Elm ST loses its zeros and the double space here, and the translation after
    // it makes ST into Street.
    Run({"{Alt-D}cby{Enter}{End}y{F2}", AllRecords()});
    Run({"{Alt-D}cc" + AllRecords(), "{Enter}"});
    Run({"{Alt-D}ce" + AllRecords()});
    Leave();
    EXPECT_EQ(Column(Street), (Texts{"1 main Street", "7 Elm Street", "State Street", ""}));
    EXPECT_EQ(Column(Seen).front(), "123198");
}

// The least heap that maintenance starts with holds 336 translations.
TEST_F(Tools, TranslationRefusesAListTooBigForMemory) {
    std::string words;
    // W0 to W399 make 400 translations, 64 more than the 336 that fit.
    for (int word = 0; word < 400; ++word)
        words += Concat("W", word, " Word", word, "\r\n");
    home.Write("WORDS.RPL", words);
    listmaker::MakeList(People());
    terminal.emplace(home, RunOptions{{"qz-maint"}, {{"LETTROVA_TEST_HEAP", "53900"}}});
    terminal->WaitFor(MainMenu);
    Type({"{Alt-D}cc" + AllRecords()});
    terminal->Send("{Enter}", "There is not enough memory");
    EXPECT_TRUE(terminal->Shows("WORDS.RPL"));
    terminal->Send("{Enter}", MainMenu);
    Leave();
    EXPECT_EQ(Column(Street), (Texts{"1 main st", "007  Elm ST", "State St", ""}));
}

TEST_F(Tools, ZipCheckCorrectsOrHasRetyped) {
    Start(
        {.fields = {{"City", City, 14}, {"State", State}, {"ZIP", Zip}},
         .records = {{"Tory", "NY", "12180"}, {"Troy", "NY", "12180"}, {"Eugene", "OR", "53703"}}});
    // For Tory, a takes the city that belongs to 12180; for Eugene, b asks for a new ZIP. Troy
    // fits its ZIP and gets no question.
    Run({"{Alt-D}cd", "a", "b", "97401{Enter}"});
    Leave();
    EXPECT_EQ(Column(0), (Texts{"Troy", "Troy", "Eugene"}));
    EXPECT_EQ(Column(2).back(), "97401");
}

// What would change records is refused at its start on a full disk; looking goes on.
TEST_F(Tools, AreRefusedOnADiskThatIsFullFromTheStart) {
    const struct {
        const char* tool;
        const char* keys;
        Texts leave;
    } cases[] = {
        {"global tools", "{Alt-D}", {}},
        {"field updates", "{F8}n", {}},
        {"search and replace", "{F8}g", {}},
        {"recalculation", "{F8}m{F8}", {"{F10}", "y"}},
    };
    ListPlan plan = People();
    plan.fields.push_back({.caption = "Net", .type = Calculated, .width = 8, .definition = "@"});
    for (auto& record : plan.records)
        record.emplace_back("1");
    listmaker::MakeList(plan);
    const std::vector<listmaker::Row> before = listmaker::ReadRows(Records::InUse);
    StartOnAFullDisk();
    // Recalculation is the one case that needs more keys, F10 and y, before the main menu is back.
    for (const auto& [tool, keys, leave] : cases) {
        SCOPED_TRACE(tool);
        Refused(keys, "The disk is full");
        for (const std::string& step : leave)
            Type({step});
        terminal->WaitFor(MainMenu);
    }
    Type({"{F4}{F3}st{Enter}guw{Enter}"});
    EXPECT_TRUE(terminal->Shows("Value Found"));
    Type({"y", "n"});
    Leave();
    EXPECT_EQ(listmaker::ReadRows(Records::InUse), before);
    // A refused tool must not leave the list marked as in use; with that mark a scripted duplicate
    // run is turned away as needing re-indexing.
    EXPECT_FALSE(ReadListEntry(1).inUse);
}

TEST_F(Tools, HideToolsFollowTheSelection) {
    Start(People());
    Type({"{Alt-D}bd" + AllRecords()});
    terminal->WaitFor("needs a selection");
    Type({"{Enter}"});
    SelectByFirstField("=Moss");
    Run({"{Alt-D}bf"});
    SelectByFirstField("=Cole");
    Run({"{Alt-D}be"});
    SelectByFirstField("=Ames");
    Run({"{Alt-D}ba"});
    Leave();
    EXPECT_EQ(Column(Name), (Texts{"Moss", "Cole"}));
    // Ames is neither in view nor hidden, so that record is gone. Bell was never selected and yet
    // is hidden, because a tool here acts on the records outside the selection.
    EXPECT_EQ(Column(Name, Records::Hidden), Texts{"Bell"});
}

TEST_F(Tools, TheHideListIsDeletedAfterEveryRun) {
    // A line cut after 255 characters would end in record 2.
    home.Write("TEST.REC", std::string(254, ' ') + "299999 1\r\n$3.");
    Start(People());
    Run({"{Alt-D}bc"});
    EXPECT_FALSE(home.Exists("TEST.REC"));

    // A cancelled run is not taken up again: the next one asks for numbers.
    home.Write("TEST.REC", "4 4\r\n");
    Run({"{Alt-D}bc{F10}", "y"});
    EXPECT_FALSE(home.Exists("TEST.REC"));
    Type({"{Alt-D}bc"});
    terminal->WaitFor("no list of records to hide");
    Run({"y", "4{Enter}{F2}"});
    EXPECT_FALSE(home.Exists("TEST.REC"));
    Leave();
    // Record 2 alone is left. The first file gave 1 and 3, the latter out of "$3.", while 299999
    // lies beyond the four records; 4 was typed.
    EXPECT_EQ(Column(Name), Texts{"Ames"});
}

TEST_F(Tools, TheCounterIsRenumberedEvenInItsOwnIndex) {
    Start(People());
    Type({"{F8}na{F10}", "{F4}{Up}{Enter}"});
    // The index in use is keyed on the very numbers being rewritten. Bell, Cole, Ames and Moss, at
    // 1 to 4, become 100 to 103, and the next counter is 104: a record met again under its new key
    // would push it higher.
    Run({"{F8}na{Del}100{Enter}"});
    Leave();
    EXPECT_EQ(Column(Number), (Texts{"103", "102", "101", "100"}));
    EXPECT_EQ(ReadListEntry(1).counter, 104);
}

TEST_F(Tools, MatchCodesAreWorkedOutAfresh) {
    // The length is given because the string holds zero bytes; without it the text would end at
    // the first one.
    const std::string firstTwoOfName("\x04\x00\x05\x00", 4);
    Start({.fields =
               {{"Name", Text, 10},
                {.caption = "Code", .type = MatchCode, .width = 4, .definition = firstTwoOfName}},
           .indexes = {{{"Code"}}},
           .records = {{"Moss", "old"}, {"Ames"}}});
    Run({"{F8}nb"});
    Leave();
    EXPECT_EQ(Column(1), (Texts{"Mo", "Am"}));
}

TEST_F(Tools, WalkingSequencesAreRenumberedInEitherOrder) {
    Start({.fields = {{"ZIP", Zip}, {"Route", CarrierRoute}, {"Walk", WalkingSequence}},
           .indexes = {{{"Walk"}}, {{"ZIP"}, {"Route"}, {"Walk"}}},
           .records = {{"05401", "C001", "0.70"},
                       {"05401", "C001", "0.00"},
                       {"05401", "C001", "0.50"},
                       {"05401", "C002", "9.50"},
                       {"05401", "", "8.00"},
                       {"05401", "C001", "0.60"}}});
    Type({"{F8}nca"});
    // Within C001, 0.50, 0.60 and 0.70 become 1, 2 and 3, and C002 starts again at 1. The sequence
    // 0.00 and the record without a route stay as they are, hence four names updated in two
    // routes.
    EXPECT_THAT(terminal->Picture(), ContainsRegex("Names Updated +4 .*Route/Sequence +2 "));
    Type({" "});
    Leave();
    EXPECT_EQ(Column(2), (Texts{"3.00", "0.00", "1.00", "1.00", "8.00", "2.00"}));

    Start();
    Run({"{F8}ncb"});
    Leave();
    EXPECT_EQ(Column(2), (Texts{"1.00", "2.00", "3.00", "1.00", "8.00", "1.00"}));
}

// --- Every tool in turn, at random

class ToolMix : public ToolsTest, public testing::WithParamInterface<ListKind> {
protected:
    int Below(int limit) { return static_cast<int>(random_() % limit); }
    std::string Letter() { return {static_cast<char>('A' + Below(4))}; }
    std::string IndexLetter() { return {static_cast<char>('a' + Below(3))}; }

    ListPlan RandomList() {
        ListPlan plan{.kind = GetParam(),
                      .fields = {{"Name", Text, 8},
                                 {"Note", Text, 4},
                                 {"ZIP", Zip},
                                 {"Route", CarrierRoute},
                                 {"Walk", WalkingSequence},
                                 {"No", Counter, 5}},
                      .indexes = {{{"Name"}}, {{"Note"}, {"No"}}, {{"ZIP"}, {"Route"}, {"Walk"}}}};
        // Three ZIPs and three routes give nine walks of about 44 records each, so many keys are
        // nearly equal. The last field, the counter, is left without a value.
        for (int n = 0; n < 400; ++n)
            plan.records.push_back({Concat(Letter(), Letter(), Letter(), ' ', Letter(), Letter()),
                                    Letter(), Concat(12180 + Below(3)), Concat("C00", Below(3)),
                                    Concat(Below(300), ".50")});
        return plan;
    }

    void RunSomeTool() {
        // Below(11) gives 0 to 10, and 10 is the default branch. A new tool needs both a case and
        // a higher limit.
        switch (Below(11)) {
            case 0:
                return Type({Concat("{F8}g", Letter(), Letter(), "{Enter}", Letter(), "-", Letter(),
                                    "{Enter}gn{Enter}"),
                             "{Enter}"});
            case 1:
                return Type(
                    {"{Alt-D}ca" + AllRecords(), Concat("*", Letter(), "****{F2}"), "n", " "});
            case 2: return Run({"{Alt-D}cb{Down}{Down}{Down}{Down}-{F2}", AllRecords()});
            case 3: return Run({"{Alt-D}cc" + AllRecords(), "{Enter}"});
            case 4: return Run({"{Alt-D}a" + IndexLetter() + "aa"});
            case 5: return Run({"{Alt-D}aaab", "{Down}" + Letter() + "{F2}"});
            case 6: return Run({"{Alt-D}bb" + AllRecords()});
            case 7: SelectByFirstField("=" + Letter() + "*"); return Run({"{Alt-D}bd"});
            case 8:
                return Run({Concat("{F4}", Below(2) ? "{Up}{Up}" : "", "{Enter}"),
                            Concat("{F8}na", Below(500), "{Enter}")});
            case 9: return Run({Below(2) ? "{F8}nca" : "{F8}ncb"});
            default:
                // For a Dbase list this tool ends at a message that Enter closes. Otherwise two
                // letters are selected rather than one, about 25 of the first 400 names instead of
                // 100.
                if (GetParam() == ListKind::Dbase)
                    return Type({"{Alt-D}ba", "{Enter}"});
                SelectByFirstField("=" + Letter() + Letter() + "*");
                return Run({"{Alt-D}ba"});
        }
    }

private:
    // The seed is fixed and each list kind gets a fixture of its own, so both start from the same
    // draws. A draw added anywhere shifts those after it.
    std::mt19937 random_{7};
};
INSTANTIATE_TEST_SUITE_P(, ToolMix, testing::Values(ListKind::DateStamped, ListKind::Dbase));

TEST_P(ToolMix, LeavesIndexesAndCountsTrueAfterEveryTool) {
    home.Write("WORDS.RPL", "AA BD\r\nBD C A\r\nD B\r\n");
    listmaker::MakeList(RandomList());
    // The body has no expectation of its own; the checks are those in the fixture's helpers. The
    // loop stops at the first failure, as later steps would work on a list already damaged.
    for (int step = 0; step < 60 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        Start();
        RunSomeTool();
        Leave();
    }
}

}  // namespace
}  // namespace lettrova::test
