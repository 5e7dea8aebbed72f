// A new user's way from an empty home to a list with records.
#include "programs/layout/layout_test.h"

namespace lettrova::test {
namespace {

// The first F10 goes back to the main menu and the second ends the program. A failed ASSERT
// returns from this helper alone, so the calling test still goes on to compare the stored files.
void LeaveMaintenanceAndMenu(Terminal& terminal) {
    terminal.Send("{F10}", "Current list");
    terminal.Send("{F10}");
    ASSERT_EQ(terminal.WaitForExit(), 0);
}

TEST(NewList, IsPaintedAndFillsItsGeneratedFields) {
    const TestHome home;
    Terminal terminal(home);
    terminal.WaitFor("Current list");
    terminal.Send("{F4}", "Description");
    terminal.Send("Donors{Enter}{Enter}DONORS{F2}", "Include Date/Time Stamp");

    terminal.Send("y{F3}a" + Rights(11) + "{Enter}{Enter}");
    terminal.Send("{F3}i{Home}{Down}");
    terminal.Send("{F3}n" + Rights(3) + "{Enter}{Enter}");
    terminal.Send("Total {F4}qac{Enter}" + Rights(10) + "{Enter}{Enter}");
    terminal.Send("Match {F4}qb" + Rights(7) + "{Enter}{Enter}");
    terminal.Send("Number {F4}qc" + Rights(3) + "{Enter}{Enter}");
    terminal.Send("Kind {F4}p" + Rights(10) + "{Enter}Kinds{Enter}", "Record Length : 62");

    AcceptDrawing(terminal, "Select Match Code Field");
    terminal.Send("{F7}{Down}{Enter}{Enter}{Enter}{F2}", "Select Fields To Appear In Index");
    terminal.Send("{Enter}{Enter}{Enter}{Enter}{Down}{Down}{Enter}{Enter}{F2}", "Enter Formulas");
    EXPECT_EQ(terminal.CellAt({40, 21}).attribute.Background(), Cyan);        // the formula window
    EXPECT_EQ(terminal.CellAt({8, 6}).attribute, (Attribute{Black, Black}));  // Total, waiting
    EXPECT_THAT(terminal.Row(24), testing::StartsWith("List:Donors"));
    EXPECT_NE(terminal.CellAt({8, 24}).attribute, (Attribute{Black, Black}));
    terminal.Send("{F3}A * 2.5 + C{Enter}", "Invalid Variable");
    EXPECT_THAT(terminal.Row(20), testing::HasSubstr("Enter Formula  :A*2.5+C "));
    // The caret stands under the refused C, the 7th character once the typed spaces are dropped: 1
    // column, 16 for the caption up to its colon and 7 more make 24.
    EXPECT_EQ(terminal.CellAt({1 + 16 + 7, 21}).character, '^');
    // Six steps to the right pass A*2.5+ and reach the C, which a 1 replaces. The formula then
    // gives 10 * 2.5 + 1 = 26.00 for the first record and 2,501.00 for an amount of 1000.
    terminal.Send("{Enter}" + Rights(6) + "{Del}1{Enter}{F2}", "Enter a Name for New Layout");
    terminal.Send("Gifts{Enter}", "Current list");

    terminal.Send("{F3}", "List Maintenance");
    terminal.Send("{F2}Smith{Enter}054011234{Enter}10{Enter}{Del}41{F2}", "2 of        1");
    terminal.Send("Jones{Enter}998011111{Enter}1000{F2}", "3 of        2");
    terminal.Send("{F10}", "$2,501.00");
    LeaveMaintenanceAndMenu(terminal);

    // The match code is the Soundex of the name and the first three ZIP digits: Smith gives S530,
    // and with 054 that makes S530054. The 41 was typed; the second record was given 42 without
    // typing.
    EXPECT_THAT(ReadRows(),
                ElementsAre(Row{"Smith", "054011234", "10", "$26.00", "S530054", "41", ""},
                            Row{"Jones", "998011111", "1000", "$2,501.00", "J520998", "42", ""}));
    EXPECT_EQ(FindListFault(), "");
    EXPECT_EQ(StoredEntry().indexCount, 3);
    // The counter holds the number for the next record, one past the 42 just used.
    EXPECT_EQ(StoredEntry().counter, 43);
    EXPECT_EQ(StoredLayout().window.title, "Gifts");
    EXPECT_EQ(ReadScreenHeader(LookupDefinitionFiles, 0).value().title, "Kinds");
    EXPECT_EQ(home.Read("QXLSLKU.000"), std::string(11, '\0'));
}

TEST(NewList, TakesInADbaseFileOfAnotherProgram) {
    const TestHome home;
    const std::string file = home.Path("C/LETTROV/donors.dbf");
    ASSERT_EQ(
        RunCommand({"dbfcreate", file, "-s", "NAME", "12", "-s", "NOTE", "7", "-s", "TOWN", "10"})
            .status,
        0);
    ASSERT_EQ(RunCommand({"dbfadd", file, "Ames", "secret", "Barre"}).status, 0);

    Terminal terminal(home);
    terminal.WaitFor("Current list");
    terminal.Send("{F4}", "Description");
    terminal.Send("Donors{Enter}{Enter}DONORS{Enter}\\DB\\{Enter}{Enter}y{F2}", "\\DB\\DONORS ");
    // The form comes back because the file was made in another directory. Three Enters lead to the
    // directory field, which Ctrl-Y clears. The length is 12 + 7 + 10 and the one byte that dBase
    // keeps in each record for its deletion mark.
    terminal.Send("{Enter}{Enter}{Enter}{Ctrl-Y}{F2}", "Record Length : 30");
    // TOWN is placed, refused a second time, and followed by NAME. NOTE stays off the layout.
    terminal.Send("{F3}ca{Enter}{F3}c", "The field TOWN is on the layout already");
    terminal.Send("{Enter}{F3}{Enter}a");
    AcceptDrawing(terminal, "Enter a Name for New Layout");
    terminal.Send("From dBase{Enter}", "1 record");

    terminal.Send("{F3}", "TOWN Barre");
    terminal.WaitFor("NAME Ames");
    terminal.Send("{F2}Stowe{Enter}Bell{F2}", "3 of        2");
    terminal.Send("{F10}", "NAME Bell");
    LeaveMaintenanceAndMenu(terminal);

    // The file keeps its own field order although the layout asks for TOWN first, and the NOTE
    // that the layout does not show keeps its value. For the new record NOTE is blank, which may
    // be printed as (NULL).
    EXPECT_THAT(RunCommand({"dbfdump", file}).output,
                testing::ContainsRegex("Ames +secret +Barre *\nBell +(\\(NULL\\) +)?Stowe"));
    EXPECT_EQ(FindListFault(), "");
}

}  // namespace
}  // namespace lettrova::test
