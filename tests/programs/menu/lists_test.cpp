/*
 * Drives the main menu and the list manager that it opens by keystrokes, and checks the screens,
 * the printed output and the list directory on disk. The first tests work on the demo home or an
 * empty one. The others share a fixture that stores three lists, the first of them with a
 * password, and try the ways to choose or alter that list. Expected values are read back through
 * helpers that load the directory again, because the program under test is a process of its own
 * and changes the files, not the memory of the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "datastore/list_directory.h"
#include "listmaker/list_check.h"
#include "support/program_run.h"

namespace lettrova::test {
namespace {

using listmaker::FindListFault;

// Loading the directory anew also refreshes the global Directory, so its header may be looked at
// after this call.
ListEntry StoredEntry(int number) {
    LoadListDirectory();
    return ReadListEntry(number);
}

// Loads first for the same reason: without it the number would be the one that the test itself
// last read or wrote.
int StoredCurrentList() {
    LoadListDirectory();
    return Directory.currentList;
}

TEST(MainMenu, TheScriptQuestionHasTitledHelpAndCanBeCancelled) {
    const TestHome home(TestHome::Contents::Demo);
    Terminal terminal(home);
    terminal.WaitFor("298 records");
    terminal.Send("{F8}", "Run a batch script");
    terminal.Send("b", "Enter Batch Script Filename");
    terminal.Send("{F1}", "-  Batch scripts");  // not the help context, BATCH FILE
    // Leaving the help leads back to the question, not to the menu, so the question has to be
    // cancelled separately.
    terminal.Send("{Esc}", "Enter Batch Script Filename");
    terminal.Send("{F10}", "F10Exit");
    terminal.Send("{F10}");
    EXPECT_EQ(terminal.WaitForExit(), 0);
}

// On a full disk the menu starts and ends, and says so, but can start no program.
TEST(MainMenu, StartsOnAFullDiskAndSaysWhyNothingElseCan) {
    const TestHome home(TestHome::Contents::Demo);
    // Here the whole directory is compared, header included, as no write at all can succeed.
    const std::string before = home.Read("QX-DIR.3");
    Terminal terminal(home, RunOptions{{}, {{"LETTROVA_TEST_WRITES", "0"}}});
    terminal.WaitFor("The disk is full: under");
    // F3 would start another program and F10 ends the menu; both report the disk. The old message
    // must be gone before the next keys, or the wait would be met by it at once.
    for (const char* keys : {"{F3}", "{F10}"}) {
        terminal.Send("{Enter}");
        terminal.WaitUntilGone("The disk is full");
        terminal.Send(keys, "The disk is full: under");
    }
    // The message that F10 brought has to be closed before the menu ends, and the status is still
    // 0.
    terminal.Send("{Enter}");
    EXPECT_EQ(terminal.WaitForExit(), 0);
    EXPECT_EQ(home.Read("QX-DIR.3"), before);
}

TEST(MainMenu, TheDemoOpensOnItsMembersAndSwitchesLists) {
    const TestHome home(TestHome::Contents::Demo);
    Terminal terminal(home);
    terminal.WaitFor("298 records");
    terminal.Send("{Enter}", "Last Name");
    terminal.Send("{F9}", "Number Of Records > 298");
    terminal.Send(" ", "F6List");
    terminal.Send("{F6}", "F2Select");
    terminal.Send("{Down}", "SUPPLIERS");
    // Choosing the list also opens it: the company is on a record of the second list.
    terminal.Send("{F2}", "Foldwright Envelopes");
    terminal.Send("{F10}", "8 records");
    terminal.Send("{F10}");
    EXPECT_EQ(terminal.WaitForExit(), 0);
    // The choice outlives the program. Both lists have been open by now, so both are checked for
    // faults.
    EXPECT_EQ(StoredCurrentList(), 2);
    EXPECT_EQ(FindListFault(1), "");
    EXPECT_EQ(FindListFault(2), "");
}

// Monochrome screens show the highlight underlined, which black on blue stands for.
TEST(MainMenu, TheListPickerHighlightsInMonochrome) {
    const TestHome home(TestHome::Contents::Demo);
    Terminal terminal(home, "qz-maint");
    terminal.WaitFor("F8Options");
    terminal.Send("{Alt-F8}", "Set Monochrome Mode");
    terminal.Send("y");
    terminal.WaitUntilGone("Set Monochrome Mode");
    terminal.Send("{F6}", "F2Select");
    // The awaited text can appear before the rest of the window is painted, so the colours are
    // read after the screen has settled.
    terminal.WaitUntilIdle();
    // The highlight hides the colours of the current list as long as it rests on that line.
    EXPECT_EQ(terminal.CellAt({3, 2}), Cell('M', {Black, Blue}));
    terminal.Send("{Down}");
    terminal.WaitUntilIdle();
    EXPECT_EQ(terminal.CellAt({3, 2}), Cell('M', {Yellow, Cyan}));  // the current list
    EXPECT_EQ(terminal.CellAt({3, 3}), Cell('S', {Black, Blue}));
    terminal.Send("{F10}", "F8Options");
    terminal.Send("{F10}");
    EXPECT_EQ(terminal.WaitForExit(), 0);
}

TEST(MainMenu, PrintsALayoutDescription) {
    const TestHome home(TestHome::Contents::Demo);
    Terminal terminal(home);
    terminal.WaitFor("F3Records");
    terminal.Send("{F2}", "F5Print");
    terminal.Send("{F5}");
    terminal.Send("{F3}", "F2Save");

    // Starts count from 1, and each follows from the line before: 11 + 20 = 31, 31 + 15 = 46.
    // Level takes 4 bytes in the record, hence 162 and then 166, although its text is 12 wide. The
    // last field covers 188 to 197, which is the total length. The report has 39 lines, and the 27
    // line feeds at the end fill the page up to 66, so a change in the number of lines changes
    // that count too.
    EXPECT_EQ(PrintedOn(home, "LPT1"),
              "Page 1\r\n"
              "Layout Description for: Members\r\n"
              "Layout Name: Members\r\n" +
                  std::string(80, '=') +
                  "\r\n"
                  "Depth       Field Name              Start Length    Type\r\n" +
                  std::string(80, '-') +
                  "\r\n"
                  "  2 Last Name                           11     20   Text\r\n"
                  "  4 First Name                          31     15   Text\r\n"
                  "  6 Company                             46     34   Additional Address\r\n"
                  "  8 Address                             80     34   Delivery Address\r\n"
                  " 10 City                               114     20   City\r\n"
                  " 12 State                              134      2   State\r\n"
                  " 14 ZIP                                136      9   ZIP+4\r\n"
                  " 16 Phone                              145     10   Phone Number\r\n"
                  " 18 Dues                               155      7   Numeric\r\n"
                  " 20 Level                              162   4:12   Lookup #0\r\n"
                  " 22 Member No                          166      7   \r\n"
                  " 24 Walk Sequence                      173      7   Walking Sequence\r\n"
                  " 26 Carrier Route                      180      4   Carrier Route\r\n"
                  " 28 Return Code                        184      2   Slush/Return Code\r\n"
                  " 30 Delivery Point                     186      2   Delivery Point Code\r\n"
                  " 32 Footnotes                          188     10   Footnote\r\n"
                  "                    Total Record Length       197\r\n"
                  "Fields used in the index:\r\n"
                  "\r\n"
                  "    Index Level        Label                        Length  \r\n"
                  "\r\n"
                  "  Primary            Last Name                        15\r\n"
                  "                     First Name                       10\r\n"
                  "\r\n"
                  "  Secondary          ZIP                               9\r\n"
                  "                     Last Name                        10\r\n"
                  "\r\n"
                  "  Tertiary           ZIP                               5\r\n"
                  "                     Carrier Route                     4\r\n"
                  "                     Walk Sequence                     7\r\n"
                  "Lists that currently use Members\r\n"
                  "List Name                    Filename\r\n"
                  "Members                       C:MEMBERS\r\n"
                  "\r" +
                  std::string(27, '\n'));
}

TEST(MainMenu, ANewHomeLeadsToItsFirstList) {
    const TestHome home;
    Terminal terminal(home);
    terminal.WaitFor("NO LISTS DEFINED");
    // Without a list there are no records to open, and the menu says so instead of starting the
    // other program.
    terminal.Send("{F3}", "No list has been chosen");
    terminal.Send("{Enter}", "F3Records");
    terminal.Send("{Enter}", "F2Save");
    // A file name must not lead to another directory. The form stays open with its other values.
    terminal.Send("Donors{Enter}{Enter}../x{F2}", "File Name is taken, or not allowed");
    terminal.Send("{Enter}", "F2Save");
    // The cursor is back on the file name. Ctrl-Y clears from the cursor on: the second one leaves
    // the d before it, so the name becomes donors.
    terminal.Send("{Ctrl-Y}d{Ctrl-Y}onors{Enter}{Enter}sesame");
    terminal.Send("{Up}\\typed", "\\typed");
    // The s is left out of the search so that a capital first letter would be found as well. The
    // directory typed after it shows that the screen is up to date.
    EXPECT_FALSE(terminal.Shows("esame"));
    terminal.Send("{Ctrl-Y}{F2}");
    terminal.WaitUntilGone("F2Save");

    // This call has to come before the checks on Directory, which it loads.
    const ListEntry list = StoredEntry(1);
    EXPECT_EQ(Directory.listCount, 1);
    EXPECT_EQ(Directory.currentList, 1);
    EXPECT_EQ(list.description.view(), "Donors");
    EXPECT_EQ(ListDataFile(list), "C:DONORS.DAT");
    EXPECT_EQ(list.password.view(), "SESAME");
    // A negative number means that the list has no layout yet.
    EXPECT_LT(list.layout, 0);
}

// List 1 is guarded and holds records; 2 has a longer record; 3 has the length of 1, in other
// fields, and is the current list.
class GuardedList : public testing::Test {
protected:
    // The home is a member and so exists before this body runs, which lets the lists be written
    // into it. The order of the three gives them their numbers.
    GuardedList() {
        listmaker::MakeList({.description = "Guarded",
                             .fileName = "ONE",
                             .fields = {{"Name", FieldType::Text, 20}},
                             .indexes = {{{"Name"}}},
                             .records = {{"Ames"}}});
        // MakeList leaves the new list in CurrentList, so the password has to be stored before the
        // next list takes its place.
        CurrentList.password = "SESAME";
        WriteListEntry(1);
        listmaker::MakeList({.description = "Longer",
                             .fileName = "TWO",
                             .fields = {{"Long", FieldType::Text, 30}}});
        listmaker::MakeList(
            {.description = "Split",
             .fileName = "THREE",
             .fields = {{"Code", FieldType::Text, 5}, {"Rest", FieldType::Text, 15}}});
    }

    // Puts the highlight on the list without choosing it, so no password has been asked for yet
    // and the next key decides which way is tried.
    static void HighlightGuarded(Terminal& terminal) {
        terminal.WaitFor("F3Records");
        terminal.Send("{F2}", "F2Select");
        terminal.Send("a", "GUARDED");
    }

    TestHome home;
};

TEST_F(GuardedList, HasThreeTries) {
    Terminal terminal(home);
    HighlightGuarded(terminal);
    terminal.Send("{F2}", "Enter Password");
    // An empty answer uses up a try like a wrong one. These are the first two, and the third
    // closes the question.
    for (const char* wrong : {"{Enter}", "guess{Enter}"}) {  // an unset master matches nothing
        terminal.Send(wrong, "Try again");
        terminal.Send("{Enter}", "Enter Password");
    }
    terminal.Send("guess{Enter}", "stays closed");
    terminal.Send("{Enter}", "F2Select");
    // The refusal leaves the third list current.
    EXPECT_EQ(StoredCurrentList(), 3);

    // The tries start afresh after that. The password is stored in capitals and still matches when
    // typed in small letters.
    terminal.Send("{F2}", "Enter Password");
    terminal.Send("sesame{Enter}", "F3Records");
    EXPECT_EQ(StoredCurrentList(), 1);
}

TEST_F(GuardedList, EveryWayToAlterItAsks) {
    // The header is left out, as it may change while the program runs; the entries of the lists
    // may not.
    const std::string before = home.Read("QX-DIR.3").substr(sizeof(DirectoryHeader));
    Terminal terminal(home);
    HighlightGuarded(terminal);
    // Each way is broken off at the question, so the password is never given and must be asked for
    // again at the next one.
    for (const char* keys : {"{F7}a", "{F7}b", "{F7}c", "{F4}++*"}) {
        terminal.Send(keys, "Enter Password");
        terminal.Send("{F10}", "F8Search");
    }
    EXPECT_EQ(home.Read("QX-DIR.3").substr(sizeof(DirectoryHeader)), before);
}

// On a full disk the list keeps the layout that it has, and maintenance goes on.
TEST_F(GuardedList, KeepsItsLayoutOnAFullDisk) {
    const std::string before = home.Read("QX-DIR.3").substr(sizeof(DirectoryHeader));
    Terminal terminal(home, RunOptions{{"qz-maint"}, {{"LETTROVA_TEST_WRITES", "0"}}});
    terminal.Send("{F6}", "F2Select");
    // Each plus moves one layout further and the star takes the one reached: two steps from the
    // first lead to the third, which has the same length.
    terminal.Send("a{F4}++*", "Enter Password");
    terminal.Send("sesame{Enter}", "The fields differ");
    // The password and the change of fields are both accepted, so it is the write itself that
    // fails.
    terminal.Send("y", "The disk is full");
    terminal.Send("{Enter}", "F8Search");
    terminal.Send("{F10}", "F10Exit");
    terminal.Send("{F10}");
    EXPECT_EQ(terminal.WaitForExit(), 0);
    EXPECT_EQ(home.Read("QX-DIR.3").substr(sizeof(DirectoryHeader)), before);
}

TEST_F(GuardedList, AsksWithoutALayoutToo) {
    LoadListEntry(1);
    // Takes the layout away and leaves the password, so that the question about a missing layout
    // comes up first.
    CurrentList.layout = -1;
    WriteListEntry(1);
    Terminal terminal(home);
    HighlightGuarded(terminal);
    terminal.Send("{F4}", "current list anyway");
    // Going on without a layout must not lead past the password.
    terminal.Send("y", "Enter Password");
    terminal.Send("{F10}", "F8Search");
    EXPECT_EQ(StoredCurrentList(), 3);
}

TEST_F(GuardedList, OpensToTheManagerAndTheMaster) {
    // With a manager password set, F7a asks for that one, and the password of the list is not
    // enough.
    home.Set("passwords", "manager", "boss");
    home.Set("passwords", "master", "246810");
    Terminal terminal(home);
    HighlightGuarded(terminal);
    terminal.Send("{F7}a", "Enter Manager Password");
    terminal.Send("sesame{Enter}", "not the manager password");
    terminal.Send("{Enter}", "F8Search");
    terminal.Send("{F7}c", "Enter Password");
    // The manager password also answers the question for the list, whatever the capitals.
    terminal.Send("Boss{Enter}", "   OFF");
    terminal.Send("{F7}a", "Enter Manager Password");
    // The master password is taken where the manager password is asked for.
    terminal.Send("246810{Enter}", "F2Save");
    // The second list is named Longer, so the description is taken even when typed in small
    // letters.
    terminal.Send("{Ctrl-Y}longer{F2}", "Another list has that");
    terminal.Send("{Enter}", "F2Save");
    terminal.Send("{Ctrl-Y}Open{End}not needed{F2}", "Not Needed");

    EXPECT_EQ(StoredEntry(1).description.view(), "Open");
    // The password that the fixture stored for this list is gone.
    EXPECT_TRUE(StoredEntry(1).password.empty());
    EXPECT_EQ(StoredEntry(3).description.view(), "Split");
}

TEST_F(GuardedList, TakesOnlyALayoutThatFitsItsRecords) {
    Terminal terminal(home);
    HighlightGuarded(terminal);
    // One step leads to the layout of 30 characters, and the records of this list have 20.
    terminal.Send("{F4}+*", "Enter Password");
    terminal.Send("sesame{Enter}", "does not fit");
    terminal.Send("{Enter}", "F8Search");
    EXPECT_EQ(FindListFault(1), "");

    terminal.Send("{F4}++*", "Enter Password");
    // The third layout has 5 + 15 = 20 characters, so the records fit, but they are divided
    // differently and the operator has to agree.
    terminal.Send("sesame{Enter}", "The fields differ");
    terminal.Send("y", "Redefine the indexes");
    terminal.Send("{Enter}", "F8Search");
    // Layouts count from 0, so the third one is number 2.
    EXPECT_EQ(StoredEntry(1).layout, 2);
    // The list stays marked because its index was built from the old fields.
    EXPECT_TRUE(StoredEntry(1).inUse);

    // An empty list takes any length.
    terminal.Send("{F8}", "Enter Description");
    // The length shown is 3 more than that of the fields: 30 gives 33, and the layout of 20, one
    // step back, gives 23.
    terminal.Send("lon*{Enter}", "Record Length     > 33");
    terminal.Send("{F4}-*", "Record Length     > 23");
    terminal.Send("{F2}", "F3Records");
    terminal.Send("{F3}", "F2Add");
    terminal.Send("{F10}", "0 records");
    // The list must also be sound after it has been opened with the new, shorter layout.
    EXPECT_EQ(FindListFault(2), "");
}

}  // namespace
}  // namespace lettrova::test
