/*
 * Works the selection dialog of the maintenance program by keys: criteria are typed, saved,
 * combined, printed, deleted and used. What a selection does is judged by stepping through the
 * records it leaves, or by hiding them and reading the list. Sets that are saved end up in
 * QXLS.SEL, and some tests read or replace that file directly. Other tests limit the heap or the
 * number of writes, to see that a failure is reported and loses nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "console/text.h"
#include "listmaker/list_check.h"
#include "listmaker/list_maker.h"
#include "support/maintenance_test.h"

namespace lettrova::test {
namespace {

using testing::HasSubstr;

// Five records in order of name, chosen so that a single criterion can pick out one or two of
// them: only Ames and Dunn are in VT, and only Dunn is of the second kind, Life.
class SelectionDialog : public MaintenanceTest {
protected:
    SelectionDialog() {
        Start({.fields = {{"Name", FieldType::Text, 12},
                          {"State", FieldType::State},
                          {"Dues", FieldType::Numeric, 6},
                          {"Joined", FieldType::Date},
                          {.caption = "Kind",
                           .type = FieldType::Lookup,
                           .width = 12,
                           .tableOrFormat = 1,
                           .entries = {"Plain", "Life"}}},
               .records = {{"Ames", "VT", "40.00", "123195", "1"},
                           {"Bell", "NY", "14", "021596", "1"},
                           {"Cole", "OH", "5", "010190", "1"},
                           {"Dunn", "VT", "5", "010190", "2"},
                           {"Earl", "ME", "5", "010190", "1"}}});
    }

    // From the choice of AND or OR back to the directory.
    void Store(const std::string& criteria, const std::string& name) {
        terminal->Send("c" + criteria + "{F6}", "Enter Name");
        terminal->Send(name + "{Enter}", "F6Multi");
    }

    // The records that stepping stops at, from the first.
    void ExpectSelected(std::initializer_list<const char*> names) {
        terminal->WaitFor("F8Options");
        // The first name is reached with Home and the later ones with Down: exchange gives the old
        // key and puts Down in its place.
        const char* key = "{Home}";
        for (const char* name : names)
            terminal->Send(std::exchange(key, "{Down}"), std::string("Name: ") + name);
        // One more step has to stay on the last name, which shows that nothing is selected beyond
        // it.
        terminal->Send("{Down}");
        terminal->WaitUntilIdle();
        EXPECT_TRUE(terminal->Shows(std::string("Name: ") + std::rbegin(names)[0]));
    }
};

TEST_F(SelectionDialog, CriteriaAreTypedListedDeletedAndUsedUnsaved) {
    terminal->Send("{Alt-S}b", "OR Condition");
    terminal->Send("{Down}=ny{F2}me{Enter}{Up}ra{Enter}b{Enter}{F7}", "From (A) Thru (B)");
    EXPECT_THAT(terminal->Row(2), HasSubstr("State: ________  =   (NY) or"));
    terminal->Send("{Down}{Del}");
    terminal->WaitUntilGone("(ME)");
    terminal->Send("{F2}{F2}", "Save this selection");
    terminal->Send("n");
    // Ames lies in the range from A to B, and Bell is in NY. Earl would have come in through ME,
    // but that value was deleted.
    ExpectSelected({"Ames", "Bell"});
    EXPECT_EQ(home.Read("QXLS.SEL"), "");
}

TEST_F(SelectionDialog, NumbersDatesAndEntriesAreTypedAsTheOperatorKnowsThem) {
    terminal->Send("{Alt-S}b{Down}{Down}=4*{Enter}{Down}>960101{Enter}{Down}=2{Enter}{F2}",
                   "Save this selection");
    terminal->Send("n");
    // Each criterion brings in one record, as they are joined by OR: 40.00 starts with a 4, Bell's
    // 021596 is later than 960101 although stored with the month first, and entry 2 is Life.
    ExpectSelected({"Ames", "Bell", "Dunn"});
}

TEST_F(SelectionDialog, ASetThatCannotBeSavedStaysInTheEditor) {
    // The set holds a limit of 7 records and no criterion. The refusal must not lose it, so the
    // limit is looked for again afterwards.
    terminal->Send("{Alt-S}c{F4}d7{Enter}{F6}Seven{Enter}", "cannot be saved");
    terminal->Send("{Enter}{F7}", "Limit: 7");
}

TEST_F(SelectionDialog, SavedSetsAreCombined) {
    terminal->Send("{Alt-S}");
    Store("{Down}=vt{Enter}", "Vermont");
    terminal->Send("{F3}");
    Store("=c*{Enter}", "Cs");
    terminal->Send("{F6}{F3}b{F3}b", "1  OR   2");
    terminal->Send("{F2}");
    // Vermont gives Ames and Dunn, and the star in c* stands for the rest of the name, which adds
    // Cole.
    ExpectSelected({"Ames", "Cole", "Dunn"});
}

TEST_F(SelectionDialog, ASetIsChangedInPlacePrintedAndDeleted) {
    terminal->Send("{Alt-S}");
    Store("{Down}=vt{Enter}{F4}d7{Enter}", "Vermont");
    terminal->Send("{F4}>b{Enter}{F2}", "Save this selection");
    terminal->Send("y", "Overwrite Old Format");
    terminal->Send("y", "Enter Name");
    terminal->Send("{Enter}", "Dunn");
    // Read once the changed set is in use: the file has the size of one set, so the old one was
    // replaced and not joined by a second.
    EXPECT_EQ(home.Read("QXLS.SEL").size(), 125);

    terminal->Send("{Alt-S}{F7}a", "Output limited to 7 records");
    terminal->Send(" {F7}b");
    terminal->WaitUntilIdle();
    terminal->Send("{F5}", "Delete the selection set");
    // Seven lines are printed and 59 line feeds follow, which makes a full page of 66.
    EXPECT_EQ(PrintedOn(home, "LPT1"),
              "Page 1\r\n"
              "Selection Criteria Summary For Vermont\r\n"
              "Field           Oper Comparison Value\r\n" +
                  std::string(80, '=') +
                  "\r\n"
                  "        Output limited to 7 records\r\n"
                  "State: ________  =   (VT) and\r\n"
                  "Name: _________  >   (B)\r\n"
                  "\r" +
                  std::string(59, '\n'));
    terminal->Send("y", "F8Options");
    // With its only set deleted the directory is empty, so the dialog goes straight to the choice
    // of AND or OR.
    terminal->Send("{Alt-S}", "AND or OR");
}

TEST_F(SelectionDialog, ATableThatCannotBeReadSelectsNothing) {
    terminal->Send("{Alt-S}c{Enter}onone.txt{Enter}{Enter}p", "only one table");
    terminal->Send("{Enter}{F2}", "Save this selection");
    terminal->Send("n", "NONE.TXT");
    terminal->Send("{Enter}");
    // All five records can still be reached, so the selection that failed to load is not in force
    // at all, even in part.
    ExpectSelected({"Ames", "Bell", "Cole", "Dunn", "Earl"});
}

}  // namespace
}  // namespace lettrova::test

namespace lettrova::test {
namespace {

class RandomSample : public MaintenanceTest {};

TEST_F(RandomSample, TakesAboutOneRecordInN) {
    constexpr int Records = 600;
    listmaker::ListPlan plan{.fields = {{"Name", FieldType::Text, 12}}, .indexes = {{{"Name"}}}};
    for (int n = 1; n <= Records; ++n)
        plan.records.push_back({Concat("Name ", n)});
    Terminal& screen = Start(plan);
    screen.Send("{Alt-S}c{F4}c3{Enter}", "F2Use");
    screen.Send("{F2}", "Save this selection");
    screen.Send("n", MainMenu);
    // Hides the records that were selected, so that the sample can be read from the list itself
    // afterwards.
    screen.Send("{Alt-D}bd", "Press Any Key");
    screen.Send(" ");
    Leave();
    EXPECT_EQ(listmaker::FindListFault(), "");
    // Nine standard deviations either way.
    const std::vector<listmaker::Row> hiddenRows = listmaker::ReadRows(listmaker::Records::Hidden);
    const auto hidden = static_cast<int>(hiddenRows.size());
    // One in three of 600 is 200, with a standard deviation of about 11.5, the root of 600 times
    // 1/3 times 2/3. Nine of those are nearly 104, so 96 to 304 hidden records pass.
    EXPECT_GT(hidden, Records / 3 - 105);
    EXPECT_LT(hidden, Records / 3 + 105);

    // Not every third record, whether they are taken in file order or in the order of the index.
    std::vector<std::string> names;
    for (const listmaker::Row& row : plan.records)
        names.push_back(row.front());
    std::vector<std::string> inIndexOrder = names;
    // Sorted as text, as the index on the name is, so Name 10 comes before Name 2.
    std::ranges::sort(inIndexOrder);
    std::set<std::string> taken;
    for (const listmaker::Row& row : hiddenRows)
        taken.insert(row.front());
    for (const std::vector<std::string>* order : {&names, &inIndexOrder}) {
        std::set<std::string> everyThird;
        // Begins with the third name and takes 200 in all. Sets are compared, so the order in
        // which the hidden rows were read does not matter.
        for (std::size_t n = 2; n < order->size(); n += 3)
            everyThird.insert((*order)[n]);
        EXPECT_NE(taken, everyThird);
    }
}

}  // namespace
}  // namespace lettrova::test

namespace lettrova::test {
namespace {

TEST_F(SelectionDialog, HoldsNoMoreSetsThanTheDirectoryHas) {
    terminal->Send("{Alt-S}");
    Store("{Down}=vt{Enter}", "Vermont");
    terminal->Send("{F10}", "Abandon");
    terminal->Send("y", "F8Options");
    std::string sets;
    for (int copy = 0; copy < 150; ++copy)
        sets += home.Read("QXLS.SEL");
    // The file is replaced while maintenance is open, with 150 copies of the one set saved. The
    // directory must then refuse a new set but still let one be used.
    home.Write("QXLS.SEL", sets);
    terminal->Send("{Alt-S}{F3}", "A list can have only 150 selection sets");
    terminal->Send("{Enter}{F2}");
    ExpectSelected({"Ames", "Dunn"});
}

}  // namespace
}  // namespace lettrova::test

namespace lettrova::test {
namespace {

class LittleMemory : public MaintenanceTest {};

// The least heap that maintenance starts with has room for 2,695 words of a table.
TEST_F(LittleMemory, ASelectionLoadsNoTableThatWouldNotFit) {
    listmaker::MakeList({.fields = {{"Name", FieldType::Text, 12}}, .records = {{"Ames"}}});
    std::string words;
    for (int word = 0; word < 3000; ++word)
        words += Concat("W", word, word % 10 == 9 ? "\r\n" : " ");
    home.Write("A.TXT", words);
    // With room for 2,695 words in 53900, a word takes 20, so the table's 3,000 words would need
    // 60000.
    terminal.emplace(home, RunOptions{{"qz-maint"}, {{"LETTROVA_TEST_HEAP", "53900"}}});
    terminal->Send("{Alt-S}c{Enter}oa.txt{Enter}{F2}", "Save this selection");
    terminal->Send("n", "Table Set has used all memory");
    EXPECT_TRUE(terminal->Shows("There is not enough memory"));
    terminal->Send("{Enter}");
    Leave();
}

// A set that a full disk keeps from being deleted is still offered.
TEST(SelectionSets, StayOnAFullDisk) {
    const TestHome home(TestHome::Contents::Demo);
    const std::string sets = home.Read("QXLS.SEL");
    // Not a single write succeeds, so the deletion fails at its first step.
    Terminal terminal(home, RunOptions{{"qz-maint"}, {{"LETTROVA_TEST_WRITES", "0"}}});
    terminal.Send("{Alt-S}", "Directory of Selection Sets");
    terminal.Send("{F5}", "Delete the selection set");
    terminal.Send("y", "The disk is full");
    terminal.Send("{Enter}");
    terminal.WaitUntilGone("The disk is full");
    EXPECT_TRUE(terminal.Shows("Dues of 100 or more") && terminal.Shows("Vermont"));
    terminal.Send("{F10}", "Abandon this Selection?");
    terminal.Send("y", "F8Options");
    terminal.Send("{F10}");
    EXPECT_EQ(terminal.WaitForExit(), 0);
    // The file must be the same byte for byte, not just still show both sets on the screen.
    EXPECT_EQ(home.Read("QXLS.SEL"), sets);
}

}  // namespace
}  // namespace lettrova::test
