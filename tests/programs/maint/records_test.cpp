/*
 * Drives the record maintenance program by keystrokes and then compares what it left in the list's
 * files. A test of the fixture usually writes a small list, starts the program on it, sends keys
 * while waiting for text on the screen, and ends with Leave, which checks the files and returns
 * the rows. Waiting for text keeps the test in step with the program, and stored rows are read
 * once the program has ended. Full disks, broken files and signals are brought about from outside
 * the program. The tests at the end work on the demo home instead and have no fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "listmaker/list_check.h"
#include "support/maintenance_test.h"

namespace lettrova::test {
namespace {

using namespace listmaker;
using testing::Contains;
using testing::ElementsAre;

// Inside its tests the plain name Records means this fixture, which is why the choice of hidden
// rows is written listmaker::Records::Hidden.
class Records : public MaintenanceTest {
protected:
    // The tests count on the order of these records. By number they run Troy, Eugene, Madison,
    // Missoula; by name they run Eugene, Missoula, Troy, Madison. The two Moss records share a key
    // in the first index, and the ZIP tells them apart in the second. A record may give fewer
    // values than there are fields; the rest stay empty.
    static ListPlan Plan(ListKind kind = ListKind::DateStamped) {
        using enum FieldType;
        return {.kind = kind,
                .fields = {{"Name", Text, 12},
                           {"City", City, 14},
                           {"State", State},
                           {"ZIP", Zip},
                           {"Seen", Date}},
                .indexes = {{{"Name"}}, {{"Name", 6, KeyPartKind::SoundsLike}, {"ZIP"}}},
                .records = {{"Moss", "Troy", "NY", "12180", "030596"},
                            {"Ames", "Eugene", "OR", "97401"},
                            {"Moss", "Madison", "WI", "53703"},
                            {"Bell", "Missoula", "MT", "59801"}}};
    }

    // Hides the fixture's own Leave and calls it first, since the files are complete only when the
    // program has closed them. A fault is recorded without ending the test, so the rows are still
    // returned and compared. They come in the order of the file, so added records follow the four
    // of Plan.
    std::vector<Row> Leave() {
        MaintenanceTest::Leave();
        EXPECT_EQ(FindListFault(), "");
        return ReadRows();
    }
};

TEST_F(Records, AreAddedWithTheirCityFilledInOrCorrected) {
    Terminal& screen = Start(Plan());
    // City and State are passed over empty and the ZIP 05602 supplies Montpelier and VT. The odd
    // capitals of the name are put right on the way.
    screen.Send("{Alt-C}{F2}mcKay o'Neil{Enter}{Enter}{Enter}05602{Enter}", "Montpelier");
    screen.Send("122596{Enter}", "Save Menu");
    // A city that was typed is not replaced silently: Tory does not belong to 12180, so the
    // operator is asked.
    screen.Send("a{Shift-F1}Dunn{Enter}Tory{Enter}ny{Enter}12180{F2}", "City For 12180 is Troy NY");
    // The a takes Troy and completes the save. The F2 after it meets the next, still empty record,
    // whose missing Name would leave the index without a key.
    screen.Send("a{F2}", "first field of an index is empty");
    screen.Send("nx{F10}", "Abandon it?");
    screen.Send("y", "Dunn");
    const std::vector<Row> rows = Leave();
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[4], (Row{"McKay O'Neil", "Montpelier", "VT", "05602", "122596"}));
    EXPECT_EQ(rows[5], (Row{"Dunn", "Troy", "NY", "12180", ""}));
}

// Abort Record Entry in the Save Menu asks, as F10 does, once something has been typed.
TEST_F(Records, AreAbandonedFromTheSaveMenuOnlyWhenTheOperatorSaysSo) {
    Terminal& screen = Start(Plan());
    screen.Send("{F2}Dunn{Enter}Troy{Enter}NY{Enter}12180{Enter}{Enter}", "Save Menu");
    screen.Send("b", "Abandon it?");
    screen.Send("n");
    screen.WaitUntilGone("Abandon it?");
    // After the n the typed values are still there, so five Enters, one for each field, lead back
    // to the Save Menu without retyping.
    screen.Send("{Enter}{Enter}{Enter}{Enter}{Enter}", "Save Menu");
    screen.Send("a");
    screen.WaitUntilGone("Save Menu");
    screen.Send("Eden{Enter}{Enter}{Enter}{Enter}{Enter}", "Save Menu");
    screen.Send("b", "Abandon it?");
    screen.Send("y", MainMenu);
    // Nothing typed: nothing to ask.
    screen.Send("{Home}{F3}{Enter}{Enter}{Enter}{Enter}{Enter}", "Save Menu");
    screen.Send("b", MainMenu);
    // The b has already led to the main menu here, so a question would have to show by now.
    EXPECT_FALSE(screen.Shows("Abandon it?"));
    const std::vector<Row> rows = Leave();
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[4], (Row{"Dunn", "Troy", "NY", "12180", ""}));
}

// F10 before anything was added goes on from the record before the number that was offered.
TEST_F(Records, AnAddThatIsGivenUpShowsTheRecordBeforeTheNextNumber) {
    Terminal& screen = Start(Plan());
    screen.Send("{Home}{Down}{Down}", "Madison");
    // The list has 4 records, so 5 is offered, and giving up shows record 4.
    screen.Send("{F2}{F10}", "Missoula");  // the last record
    // Deleting record 2 frees its place and moves on to record 3.
    screen.Send("{Home}{Down}{F7}a", "Madison");
    // Now 2 is offered instead of 5, so the record before it is number 1, Troy.
    screen.Send("{F2}{F10}", "Troy");  // before the free place that a new record would take
    EXPECT_EQ(Leave().size(), 3U);
}

TEST_F(Records, TheCityCheckNamesAZipPlus4CodeWhole) {
    using enum FieldType;
    Terminal& screen = Start({.fields = {{"City", City, 14}, {"State", State}, {"ZIP", ZipPlus4}},
                              .records = {{"Troy", "NY", "121801234"}}});
    // The nine digits must appear whole in the question although the city belongs to the first
    // five, 12180.
    screen.Send("{Shift-F1}{F2}Tory{Enter}ny{Enter}121801234{F2}", "City For 121801234 is Troy NY");
    // The c keeps the city as typed, which is why Tory is among the stored rows. The next code is
    // one that the check cannot place, and y accepts it with Nome.
    screen.Send("cNome{Enter}ak{Enter}999990001{F2}", "999990001");
    screen.Send("y{F10}");
    EXPECT_EQ(Leave(), (std::vector<Row>{{"Troy", "NY", "121801234"},
                                         {"Tory", "NY", "121801234"},
                                         {"Nome", "AK", "999990001"}}));
}

// The list can be looked at on a full disk; what would change it is refused, and nothing is lost.
TEST_F(Records, AreShownButLeftAloneOnAFullDisk) {
    // The list has to be written before the program starts, as nothing can be stored afterwards.
    MakeList(Plan());
    const std::vector<Row> before = ReadRows();
    Terminal& screen = StartOnAFullDisk();
    screen.Send("{Home}", "Troy");
    screen.Send("{Down}", "Eugene");
    Refused("{F3}{Ctrl-Y}Zane{F2}");
    // The refused save leaves the record open with Zane in it, so leaving it counts as giving up a
    // change.
    screen.Send("{F10}", "Abandon it?");
    screen.Send("y", MainMenu);
    Refused("{Alt-F7}");
    Refused("{F7}a");
    Refused("{F2}Dunn{Enter}Troy{Enter}NY{Enter}12180{F2}");
    screen.Send("{F10}", "Abandon it?");
    screen.Send("y", MainMenu);
    Refused("{F8}b");  // the rebuild, and the label designer, could not be started
    Refused("{F8}j");
    EXPECT_EQ(Leave(), before);
    // Merely looking at the list must not leave it marked as in use.
    EXPECT_FALSE(ReadListEntry(1).inUse);
}

// Adding asks before the disk fills up, once for each level, and stops on a full disk.
TEST_F(Records, AreAddedOnALowDiskOnlyWhenTheOperatorSaysSo) {
    // Each row gives the free space, the question expected for it, the answer and how many records
    // then get in. The percentage in the question is that of the level, not the actual figure: 5
    // reports about 8, and 2 reports under 5.
    const struct {
        const char* freePercent;
        const char* question;
        const char* answer;
        std::size_t added;
    } cases[] = {
        {"5", "about     8% of the disk is free", "y", 2},
        {"5", "about     8% of the disk is free", "n", 0},
        {"2", "nearly full: under     5% is free", "y", 2},
        {"0", "The disk is full: under  3% is free", "{Enter}", 0},
    };
    // The list is made once and grows from case to case: 4 records become 6, stay 6, become 8 and
    // stay 8. Hence the count is read anew before each start.
    MakeList(Plan());
    for (const auto& [freePercent, question, answer, added] : cases) {
        SCOPED_TRACE(Concat(freePercent, "% free, answered ", answer));
        const std::size_t before = ReadRows().size();
        Terminal& screen = terminal.emplace(
            home, RunOptions{{"qz-maint"}, {{"LETTROVA_TEST_DISK_FREE", freePercent}}});
        screen.Send("{F2}", question);
        screen.Send(answer);
        // The text of the question also contains the word disk, so it must be gone before the
        // check in the loop below.
        screen.WaitUntilGone(question);
        for (const char* name : {"Dunn", "Eden"}) {
            if (added == 0)
                break;
            screen.Send(Concat(name, "{Enter}Troy{Enter}NY{Enter}12180{F2}"));
            // The absence of a question cannot be waited for; the screen has to settle before it
            // is looked at. The second name shows that one answer is enough for the level.
            screen.WaitUntilIdle();
            EXPECT_FALSE(screen.Shows("disk"));
        }
        // After a save the program offers another new record, which F10 leaves. When adding was
        // refused there is none to leave.
        if (added > 0)
            screen.Send("{F10}");
        EXPECT_EQ(Leave().size(), before + added);
    }
}

TEST_F(Records, KeepTheirEntryWhenTheLookupTableCannotBeOpened) {
    using enum FieldType;
    Terminal& screen = Start({.fields = {{"Name", Text, 12},
                                         {.caption = "Kind",
                                          .type = Lookup,
                                          .width = 12,
                                          .tableOrFormat = 7,
                                          .entries = {"Plain", "Life"}}},
                              .indexes = {{{"Name"}}},
                              .records = {{"Ames", "2"}}});
    // The program has to end before its table is replaced, or it might still hold the file open.
    screen.Send("{F10}");
    EXPECT_EQ(screen.WaitForExit(), 0);
    home.Remove("QXLSLKU.007");
    // A directory with the table's name exists but cannot be opened as a file, so this is not the
    // case of a table that is merely missing.
    std::filesystem::create_directory(home.Path("QXLSLKU.007"));

    Terminal& again = Start();
    again.Send("{Home}{F3}{Enter}", "Lookup table 007 cannot be opened");
    EXPECT_TRUE(again.Shows("Check the file QXLSLKU.007"));
    // The record can still be saved. What it stores is the entry's number, 2 for Life, and that
    // must not be blanked because the text could not be looked up.
    again.Send("{Enter}{F2}");
    Leave();
    EXPECT_EQ(ReadRows(), (std::vector<Row>{{"Ames", "2"}}));
}

// On a full disk a lookup entry and the Alt-key texts are refused, and their files kept.
TEST_F(Records, LeaveTheTablesAsTheyWereOnAFullDisk) {
    // Made directly and not by the program, so that the table and the list exist before writing
    // becomes impossible.
    MakeList({.fields = {{"Name", FieldType::Text, 12},
                         {.caption = "Kind",
                          .type = FieldType::Lookup,
                          .width = 12,
                          .tableOrFormat = 7,
                          .entries = {"Plain", "Life"}}},
              .records = {{"Ames", "2"}}});
    const std::string table = home.Read("QXLSLKU.007");
    const std::string altKeys = home.Read("QX-ALT.TBL");
    Terminal& screen = StartOnAFullDisk();
    screen.Send("{Home}{F3}{Enter}", "Life");
    Refused("{F6}Gold{Enter}");
    Refused("{F9}{Ctrl-Y}Fancy{Enter}");
    // The refused Fancy must not stay in the window either, since the screen would then show an
    // entry that the file does not have.
    EXPECT_TRUE(screen.Shows("2   Life"));
    screen.Send("{F10}", "Abandon it?");
    screen.Send("y", MainMenu);
    screen.Send("{F8}e", "Alt-Key Texts");
    screen.Send("{F3}Hello{F10}");
    screen.WaitUntilIdle();
    // The texts can be saved with F2 or by answering the question on leaving. Both are refused,
    // and after each the changed texts are still there, so F10 asks again until n drops them.
    Refused("{F2}");
    screen.Send("{F10}", "Save them?");
    Refused("y");
    screen.Send("{F10}", "Save them?");
    screen.Send("n", MainMenu);
    Leave();
    EXPECT_EQ(home.Read("QXLSLKU.007"), table);
    EXPECT_EQ(home.Read("QX-ALT.TBL"), altKeys);
}

// On a full disk the layout, a selection set and the list's entry are refused where they are
// saved, the stored files kept byte for byte, and each screen left as it was.
TEST_F(Records, LeaveTheStoredScreensAsTheyWereOnAFullDisk) {
    using Steps = std::vector<std::pair<std::string_view, std::string_view>>;  // keys, then awaited
    const struct {
        const char* what;
        Steps toSave;  // the last keys save
        Steps back;    // to the main menu
    } cases[] = {
        {"formulas",
         {{"{F8}m", "F3Formula"}, {"{F2}", "Save the formulas"}, {"y", ""}},
         {{"{F10}", "the formulas"}, {"y", MainMenu}}},
        {"match code", {{"{F8}s", "Select Match Code Field"}, {"{F6}{F2}", ""}}, {}},
        {"datatypes",
         {{"{F6}", "F7Change"}, {"{F7}b", "Field Type   : Text"}, {"{F2}", ""}},
         {{"{F10}", "F8Search"}, {"{F10}", MainMenu}}},
        {"header info",
         {{"{F6}", "F7Change"}, {"{F7}a", "F2Save"}, {"{F2}", ""}},
         {{"{F10}", MainMenu}}},
        {"selection set",
         {{"{Alt-S}b", "OR Condition"}, {"=m*{Enter}{F6}", "Enter Name"}, {"Ms{Enter}", ""}},
         {{"{F10}", "Abandon this Selection?"}, {"y", MainMenu}}},
    };
    // The list needs a field for each of the cases: a calculated one for the formulas, a match
    // code for its own screen, and a text field whose type can be looked at and saved again.
    MakeList(
        {.fields =
             {{"Name", FieldType::Text, 12},
              {"Price", FieldType::Numeric, 4},
              {.caption = "Total", .type = FieldType::Calculated, .width = 6, .definition = "B*2"},
              {"Code", FieldType::MatchCode, 6}},
         .records = {{"Moss", "3"}}});
    // The directory's header is the session's own: it keeps the colours and the place in the list.
    const auto stored = [this] {
        std::map<std::string, std::string> files;
        // A file that does not exist counts as empty, so one that is newly created with contents
        // shows up as a change.
        for (const char* name : {"QXLS.LAY", "QXLSFLD.LAY", "QXLS.SEL", "QXLSFLD.SEL"})
            files[name] = home.Exists(name) ? home.Read(name) : "";
        files["lists"] = home.Read("QX-DIR.3").substr(sizeof(DirectoryHeader));
        return files;
    };
    // Taken once for all the cases, so a change that slips through in one is reported in the later
    // ones too.
    const std::map<std::string, std::string> before = stored();
    // Gives names instead of contents, which keeps a failure readable. The lookup with at relies
    // on stored returning the same five names each time.
    const auto changed = [&] {
        std::vector<std::string> names;
        for (const auto& [name, contents] : stored()) {
            if (contents != before.at(name))
                names.push_back(name);
        }
        return names;
    };
    for (const auto& [what, toSave, back] : cases) {
        SCOPED_TRACE(what);
        Terminal& screen = StartOnAFullDisk();
        // An empty text to wait for stands for the message of the full disk, which the last keys
        // of each case bring up.
        for (const auto& [keys, awaited] : toSave)
            screen.Send(keys, awaited.empty() ? "The disk is full" : awaited);
        screen.Send("{Enter}");
        // The message has to be closed first, or the keys that lead back would go to it and not to
        // the screen beneath.
        screen.WaitUntilGone("The disk is full");
        for (const auto& [keys, awaited] : back)
            screen.Send(keys, awaited);
        Leave();
        EXPECT_THAT(changed(), testing::IsEmpty());
    }
}

TEST_F(Records, TheEditorCopiesRepeatsAndShiftsValues) {
    Terminal& screen = Start(Plan());
    screen.Send("{F2}Cole{Enter}{F4}{F2}Dale{Enter}{F3}{F7}{Enter}{F3}{Enter}{F3}{Enter}a",
                "does not take");
    screen.Send("{F2}Eden{Enter}{Enter}MT{Enter}59801{F2}{F10}{Alt-V}", "Abandon it?");
    screen.Send("y{Alt-V}{Home}{F3}{Enter}{Ctrl-PgDn}{Ctrl-PgUp}{F2}");
    const std::vector<Row> rows = Leave();
    // Three ways lead to the same row. Cole takes the remaining values with one F4, Dale takes
    // City, State and ZIP singly with F3, and Eden types MT and 59801 and has the city filled in.
    for (const char* name : {"Cole", "Dale", "Eden"})
        EXPECT_THAT(rows, Contains(Row{name, "Missoula", "MT", "59801", ""}));
    EXPECT_EQ(rows[0][1], "Missou");  // repeated, then by way of the narrower field beneath
}

TEST_F(Records, AreFoundAndSteppedThroughInIndexOrder) {
    Terminal& screen = Start(Plan());
    // A search can be for a record number, and 9 lies outside the four records.
    screen.Send("{F4}9{Enter}", "Record numbers run from 1 to        4");
    // Two steps down lead to the second index. Its key is a name part of 6 characters, hence the
    // two blanks after mozz, and then the ZIP. Mozz and Moss both have the Soundex M200, and 53703
    // picks Madison.
    screen.Send("{Enter}{Down}{Down}mozz  53703{Enter}", "Madison");
    screen.Send("{F4}{Up}nobody{Enter}", "Add a new record?");
    // The star finds the first key that begins with m. Of the two equal names, Troy comes before
    // Madison.
    screen.Send("n{Ctrl-Y}m*{Enter}", "Troy");
    screen.Send("{Down}", "Madison");
    screen.Send("{Down}", "end of the list");
    // Back from Madison over Troy to Bell, the name before Moss.
    screen.Send("{Up}{Up}", "Missoula");
    // A record whose key changes is left from its old place.
    screen.Send("{F3}{Ctrl-Y}Zane{F2}{Down}", "Troy");
    screen.Send("{F7}a", "Madison");
    // The changed record is now found under its new key, at the end of the index.
    screen.Send("{End}", "Zane");
    EXPECT_EQ(Leave().size(), 3U);
}

TEST_F(Records, AHiddenRecordGetsNoKeysWhateverIsDoneToIt) {
    Terminal& screen = Start(Plan());
    // The program opens on the last record, Bell. With Alt-H hidden records stay in view, so the
    // record can still be edited after Alt-F7 has hidden it.
    screen.Send("{Alt-H}{Alt-F7}{F3}X{F2}", "XBell");
    EXPECT_EQ(screen.Row(2).find("Hid"), 74U);
    // The first record is hidden, changed and then deleted. Once hidden records are out of view
    // again, the last one to be seen is Madison.
    screen.Send("{Home}{Alt-F7}{F3}Y{F2}{F7}a{Alt-H}{End}", "Madison");
    EXPECT_EQ(Leave().size(), 2U);
    // Exactly one record is hidden: the first one was deleted after it was hidden and no longer
    // counts here.
    EXPECT_THAT(ReadRows(listmaker::Records::Hidden), ElementsAre(Contains("XBell")));
}

TEST_F(Records, ADbaseListHidesInsteadOfDeletingAndMayHaveNothingToShow) {
    Terminal& screen = Start(Plan(ListKind::Dbase));
    // Starting from the last record, each deletion falls back to the one before it, until none is
    // left to show.
    for (const char* next : {"Madison", "Eugene", "Troy", "of the list"})
        screen.Send("{F7}a", next);
    EXPECT_THAT(Leave(), ElementsAre());
    EXPECT_EQ(ReadRows(listmaker::Records::Hidden).size(), 4U);
}

TEST_F(Records, APhoneNumberWithoutItsAreaCodeStaysInPlace) {
    Terminal& screen = Start({.fields = {{"Phone", FieldType::Phone}, {"Note", FieldType::Text, 4}},
                              .records = {{"   5550109"}}});
    // The first record is edited, with the phone number passed over, and then saved once more
    // unchanged. The second one takes its phone number from the first with F3.
    screen.Send("{F3}{Enter}x{F2}{F3}{F2}{F2}{F3}{F2}{F10}");
    EXPECT_EQ(Leave().size(), 2U);
    // The data file is read directly, because the three leading blanks of the area code are the
    // point: digits moved to the left would still look like a phone number.
    for (const char* stored : {"   5550109X", "   5550109 "})  // passed through; copied with F3
        EXPECT_THAT(home.Read("TEST.DAT"), testing::HasSubstr(stored));
}

TEST_F(Records, AKeyThatLeadsPastTheEndOfTheFileIsReported) {
    ListPlan plan = Plan();
    // With Bell hidden there is no key between Ames and Cole, so one step down from Ames leads to
    // the record that will be missing.
    plan.hidden = {4};
    MakeList(plan);
    const std::string backup = home.Read("TEST.DAT");
    OpenList();
    AddRow({"Cole"});
    CloseListFiles();
    // The data file goes back to its state before Cole while the indexes keep the new key, which
    // now points past the last record. Both files must be closed before this.
    home.Write("TEST.DAT", backup);

    // The first failure marks the indexes, of which the second start warns.
    for (const auto& [opening, keys] : {std::pair("F2Add", "{F4}{Down}{Enter}{Down}"),
                                        {"Message No", "{Enter}{F4}{Down}cole{Enter}"}}) {
        // Replaces the terminal of the round before, whose program has already ended with status
        // 1.
        terminal.emplace(home, "qz-maint").WaitFor(opening);
        terminal->Send(keys, "TEST.DAT");
        terminal->Send("{Enter}");
        EXPECT_EQ(terminal->WaitForExit(), 1);
    }
}

TEST_F(Records, ASaveOutlivesAKillAndTheNextStartWarns) {
    // Lost on the screen proves that the save of Kept is over, as the keys are handled in order.
    Start(Plan()).Send("{Alt-V}{F2}Kept{F2}Lost", "Lost");
    // SIGKILL cannot be caught, so the program gets no chance to write or close anything. What is
    // found afterwards was on the disk already.
    terminal->Kill(SIGKILL);
    terminal->WaitForExit();
    EXPECT_EQ(ReadRows().back().front(), "Kept");
    // Two starts, because leaving the program in the ordinary way must not remove the warning.
    for (int start = 0; start < 2; ++start) {
        terminal.emplace(home, "qz-maint").WaitFor("Message No");
        terminal->Send("{Enter}{F10}");
        terminal->WaitForExit();
    }
}

TEST_F(Records, AHangUpClosesTheListProperly) {
    Start(Plan()).Send("{Alt-V}{F2}Kept{F2}Lost", "Lost");
    // Unlike SIGKILL this signal can be handled. The list is closed without a fault, and the
    // status of 1 still tells that the program did not end by itself.
    terminal->Kill(SIGHUP);
    EXPECT_EQ(terminal->WaitForExit(), 1);
    EXPECT_EQ(FindListFault(), "");
    // The four records of Plan and Kept; the unfinished Lost is dropped.
    EXPECT_EQ(ReadRows().size(), 5U);
}

TEST(ZipKeys, BackingOutChangesNothingAndALookUpKeepsTheCompany) {
    const TestHome home(TestHome::Contents::Demo);
    Terminal screen(home, "qz-maint");
    screen.Send("", "27 Lantern Way");
    screen.Send("{F3}{Ctrl-F2}", "05401-2102");
    screen.Send("{F10}{F10}", "F2Add");  // with no question about unsaved changes

    // Two steps down lead from the name to the company. The code is then looked up from there, and
    // the address that it brings must leave Acme alone.
    screen.Send("{F2}{Down}{Down}Acme{Ctrl-F3}054012101{Enter}", "LANTERN");
    screen.Send("{Enter}", "Enter Street Number");
    screen.Send("5{Enter}", "5 N Lantern Way");
    screen.WaitFor("Company: Acme");
}

TEST(ZipKeys, CodePickAndLookUpInTheDemo) {
    const TestHome home(TestHome::Contents::Demo);
    Terminal screen(home, "qz-maint");
    screen.Send("", "27 Lantern Way");
    screen.Send("{F3}{Ctrl-F2}", "05401-2102");
    // Picking another code changes the street to its South part, while the house number 27 stays.
    screen.Send("{Down}{Enter}", "27 S Lantern Way");

    screen.Send("{Ctrl-F3}054013101{Enter}", "HARBORLIGHT");
    // This code asks for a unit and not for a street number; the 40 of the finished address was
    // not typed.
    screen.Send("{Enter}", "Enter Unit Number");
    screen.Send("7{Enter}", "40 Harborlight Plz Apt 7");

    screen.Send("{Ctrl-F4}", "End Of Scan");
    screen.Send("{End}{Enter}", "Quillon Bindery");
    screen.Send("{Ctrl-F4}", "End Of Scan");
    screen.Send("{F10}{F2}{Home}{Ctrl-F2}", "05602-0101");
    screen.Send("{F10}");
    EXPECT_EQ(screen.WaitForExit(), 0);
    EXPECT_EQ(FindListFault(), "");
    // The stored code is neither the one picked first nor the one looked up after it, so the
    // choice made in the scan is what was saved.
    EXPECT_THAT(ReadRows().back(), Contains("054013199"));
}

// The history switch of a list stays as it was when the disk is full.
TEST(HistorySwitch, StaysOnAFullDisk) {
    const TestHome home(TestHome::Contents::Demo);
    // Allowing no writes stands for the full disk here, while reading goes on as usual.
    Terminal terminal(home, RunOptions{{"qz-maint"}, {{"LETTROVA_TEST_WRITES", "0"}}});
    terminal.Send("{F6}", "F7Change");
    terminal.Send("{F7}", "Toggle History File");
    terminal.Send("c", "The disk is full");
    terminal.Send("{Enter}");
    terminal.WaitUntilGone("The disk is full");
    EXPECT_THAT(terminal.Picture(), testing::ContainsRegex("History File +ON"));
    terminal.Send("{F10}", "F8Options");
    terminal.Send("{F10}");
    EXPECT_EQ(terminal.WaitForExit(), 0);
    // The stored flag has the opposite sense of the screen: false means that the history is on.
    EXPECT_FALSE(ReadListEntry(1).statusFileOff);
}

}  // namespace
}  // namespace lettrova::test
