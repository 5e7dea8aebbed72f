// Giving a list that exists another layout, and what must survive that.

#include "datastore/open_list.h"
#include "dialogue/masks.h"
#include "programs/layout/layout_test.h"

namespace lettrova::test {
namespace {

class ChangedLayout : public testing::Test {
protected:
    // Every test starts with this layout in place, so the one that MakeMembers adds is the second.
    ChangedLayout() {
        MakeList(
            {.description = "Wide", .fileName = "WIDE", .fields = {{"Name", FieldType::Text, 40}}});
    }

    static void MakeMembers(std::vector<Row> records) {
        // Records are 28 bytes long: 20 for the name, 5 for the ZIP and 3 more. For the Wide
        // layout the same sum is 40 + 3 = 43.
        MakeList({.description = "Members",
                  .fields = {{"Name", FieldType::Text, 20}, {"ZIP", FieldType::Zip}},
                  .indexes = {{{"Name"}}},
                  .records = std::move(records)});
    }

    const TestHome home;
};

TEST_F(ChangedLayout, AbandonedLeavesTheListAsItWas) {
    MakeMembers({{"Ames", "05401"}});
    CurrentList.activeLabel = 3;
    // The changed entry must be on disk before the snapshot below is taken.
    WriteListEntry(Directory.currentList);
    // The header is left out, so only the list entries are compared.
    const auto entries = [&] { return home.Read("QX-DIR.3").substr(sizeof(DirectoryHeader)); };
    const std::string before = entries();

    Terminal terminal(home, "qz-laydf");
    terminal.WaitFor("Directory of Defined Layouts");
    terminal.Send("{F3}n{F2}", "Is this Layout finished?");
    terminal.Send("y", "The layout has no fields");
    terminal.Send("n{F3}g{F10}", "Leave it?");
    terminal.Send("y");
    EXPECT_EQ(terminal.WaitForExit(), 0);
    EXPECT_EQ(entries(), before);
    // The layout begun and abandoned must not be counted beside the two made here.
    EXPECT_EQ(CountScreens(LayoutFiles), 2);
}

TEST_F(ChangedLayout, MustKeepTheLengthOfTheRecordsAndOutdatesTheIndexes) {
    MakeMembers({{"Ames", "05401"}});
    const std::string records = home.Read("TEST.DAT");

    Terminal terminal(home, "qz-laydf");
    terminal.WaitFor("Directory of Defined Layouts");
    // The first layout needs 43 bytes a record and the list has 28, so it is refused while records
    // exist.
    terminal.Send("a{F2}", "does not fit this list's records");
    terminal.Send("{Enter}b{F5}{Enter}{PgDn}{F3}g", "Record Length : 30");
    // At 30 bytes the drawing is turned down, and only back at 28 does the program go on to the
    // indexes.
    AcceptDrawing(terminal, "Their length is 28");
    terminal.Send("{Enter}{Ctrl-Y}", "Record Length : 28");
    AcceptDrawing(terminal, "Select Fields To Appear In Index");
    terminal.Send("{Down}{Enter}{Enter}{F2}Copy{Enter}", "Re-index the list");
    terminal.Send("{Enter}");
    ASSERT_EQ(terminal.WaitForExit(), 0);

    EXPECT_EQ(StoredEntry().layout, 2);
    // The mark stays until the indexes are rebuilt, as they no longer match the layout, although
    // the data file has not changed by a byte.
    EXPECT_TRUE(StoredEntry().inUse);
    EXPECT_EQ(home.Read("TEST.DAT"), records);
    EXPECT_EQ(RunScript(home, "[REBUILD]\nDO REBUILD\n", "qz-rendx").status, 0);
    EXPECT_EQ(FindListFault(), "");
}

TEST_F(ChangedLayout, AsksBeforeAMovedFieldGarblesTheRecords) {
    MakeMembers({{"Ames", "05401"}});

    Terminal terminal(home, "qz-laydf");
    terminal.WaitFor("Directory of Defined Layouts");
    // A new field of 5 brings the length to 33, and removing another of 5 brings it back to 28.
    // The length alone would pass, so the fields have to be compared as well.
    terminal.Send("{F5}{Enter}{Ctrl-N}{F3}h", "Record Length : 33");
    terminal.Send("{Down}{Down}{Ctrl-Y}", "Record Length : 28");
    AcceptDrawing(terminal, "The fields differ from those of the records");
    terminal.Send("n{F10}", "Leave it?");
    terminal.Send("y");
    ASSERT_EQ(terminal.WaitForExit(), 0);
    EXPECT_THAT(ReadRows(), ElementsAre(Row{"Ames", "05401"}));
}

TEST_F(ChangedLayout, OfAnotherLengthLeavesAnEmptyListEmpty) {
    // With no records there is nothing to garble, so a layout of another length is allowed.
    MakeMembers({});
    {
        Terminal terminal(home, "qz-laydf");
        terminal.WaitFor("Directory of Defined Layouts");
        terminal.Send("{F8}wi*{Enter}{F2}", "Use this layout for");
        terminal.Send("y{Enter}{Enter}{F2}");
        ASSERT_EQ(terminal.WaitForExit(), 0);
    }
    EXPECT_EQ(StoredEntry().recordLength, 43);

    // Adding a record proves that the data file and the directory agree on the new length.
    listmaker::OpenList();
    listmaker::AddRow({"Ames"});
    CloseListFiles();
    EXPECT_THAT(ReadRows(), ElementsAre(Row{"Ames"}));
    EXPECT_EQ(FindListFault(), "");
}

TEST_F(ChangedLayout, CopiesFieldsWithANewMaskAndDrawsBoxes) {
    Terminal terminal(home, "qz-laydf");
    terminal.WaitFor("Directory of Defined Layouts");
    terminal.Send("{F3}n{F4}a" + Rights(5) + "{F3}", "Add a new mask?");
    // The new mask is three characters wide, so one copied field gives 3 + 3 = 6, and the second
    // copy brings 9.
    terminal.Send("yAB-{Enter}{F2}{End}{Enter}{Enter}", "Record Length : 6");
    terminal.Send("{Home}{F3}b{Right}{Enter}", "Something else is in the way");
    terminal.Send("{Enter}{Down}{Enter}", "Record Length : 9");
    terminal.Send("{Del}", "Del does not work inside a field");
    terminal.Send("{Enter}{Down}{Down}{F6}7-*-9{F6}", "╔═─┐");
    terminal.Send("x{Left}{F5}{Right}{Right}{Right}{F5}", "   xxx");

    // The program has written the mask to disk, and this process has to read the table again to
    // see it.
    LoadMaskTable();
    EXPECT_EQ(MaskText(8), "AB- ");
}

TEST_F(ChangedLayout, IsRefusedForADbaseFileWhoseFieldsOverrunItsRecords) {
    MakeList({.kind = listmaker::ListKind::Dbase, .fields = {{"Name", FieldType::Text, 20}}});
    std::string file = home.Read("TEST.DBF");
    // A dBASE header keeps the record length in bytes 10 and 11, low byte first. A 20-character
    // field cannot fit in 5.
    file[10] = 5;  // the record length
    home.Write("TEST.DBF", file);

    // The script is empty because the refusal must come before any step is asked for.
    const RunResult run = RunScript(home, "", "qz-laydf");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr("more fields than its records hold"));
}

TEST_F(ChangedLayout, TakesOtherTypesOnlyWhereTheWidthSuits) {
    MakeList({.fields = {{"Born", FieldType::Text, 6}}});
    Terminal terminal(home);
    terminal.WaitFor("Current list");
    terminal.Send("{F2}", "Directory of Defined Lists");
    terminal.Send("{F7}b", "Field Type   : Text");
    // A width of 6 is wrong for a ZIP code but right for a date.
    terminal.Send("{F3}e", "ZIP Code fields must be 5");
    terminal.Send("{Enter}{F3}g", "Field Type   : Date");
    terminal.Send("{F10}", "and lose changes");
    terminal.Send("y", "Directory of Defined Lists");
    // Field 1 is the caption and field 2 the data. Leaving with F10 must not have saved the new
    // type.
    EXPECT_EQ(StoredLayout().GetField(2).type, FieldType::Text);

    terminal.Send("{F7}b", "Field Type   : Text");
    terminal.Send("{F3}g{F2}", "Directory of Defined Lists");
    EXPECT_EQ(StoredLayout().GetField(2).type, FieldType::Date);
    // The mask has to change along with the type.
    EXPECT_EQ(StoredLayout().GetField(2).mask, DateMask);
}

}  // namespace
}  // namespace lettrova::test
