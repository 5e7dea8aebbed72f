// Formulas at work in list maintenance.
#include "programs/layout/layout_test.h"

namespace lettrova::test {
namespace {

// The two formats show in the expected texts: 725 with the first, 1,010.00 with the second.
constexpr Byte WholeNumbers = 1;
constexpr Byte TwoDecimals = 6;

TEST(RunningTotal, GrowsOnlyWhenItIsAskedTo) {
    const TestHome home;
    // B is the letter of Sum itself, so the formula adds the gift to the total's own earlier
    // value.
    MakeList({.fields = {{"Gift", FieldType::Numeric, 4},
                         {.caption = "Sum",
                          .type = FieldType::Calculated,
                          .width = 6,
                          .tableOrFormat = WholeNumbers,
                          .definition = "B+A"}}});
    // The flag is set in the stored layout before the program starts, since the program reads it
    // from there. Captions and data take turns, so the second data field is number 4.
    Screen layout = StoredLayout();
    layout.GetField(4).circular = true;
    SaveScreen(layout, CurrentList.layout, LayoutFiles);

    Terminal terminal(home, "qz-maint");
    terminal.WaitFor("List Maintenance");
    terminal.Send("{F2}25{F2}", "A running total has not been updated");
    // Answering n goes back to the record, where 700 is typed as the total so far and F8 makes it
    // 700 + 25.
    terminal.Send("n{F9}700{Enter}{F8}", "725");
    terminal.Send("{F2}", "2 of        1");
    terminal.Send("5{F2}", "A running total has not been updated");
    // Answering y saves the record with its total still empty, as the last row below shows.
    terminal.Send("y", "3 of        2");
    terminal.Send("{F10}{F10}");
    ASSERT_EQ(terminal.WaitForExit(), 0);
    EXPECT_THAT(ReadRows(), ElementsAre(Row{"25", "725"}, Row{"5", ""}));
}

TEST(Recalculation, UsesTheNewFormulaAndMovesTheIndexKeys) {
    const TestHome home;
    // Record 2 is hidden and record 3 deleted, so the recalculation has to tell them from the
    // other two.
    MakeList(
        {.fields =
             {{"Gift", FieldType::Numeric, 4},
              {.caption = "Net", .type = FieldType::Calculated, .width = 8, .definition = "@"}},
         .indexes = {{{"Net"}}},
         .records = {{"10", "1"}, {"20", "2"}, {"30", "3"}, {"40", "4"}},
         .hidden = {2},
         .deleted = {3}});

    Terminal terminal(home, "qz-maint");
    terminal.WaitFor("List Maintenance");
    terminal.Send("{F8}m", "Net: B");
    // The gift of 40 in the last record makes the divisor zero.
    terminal.Send("{F3}100/(A-40){Enter}", "Division By Zero");
    terminal.Send("{Enter}{F10}{F3}{Up}100-A{Enter}f{Enter}{F8}", "Press Any Key To Continue");
    terminal.Send(" {F2}", "Save the formulas");
    terminal.Send("y", "60.00");
    terminal.Send("{F10}");
    ASSERT_EQ(terminal.WaitForExit(), 0);

    // 100 - 10 and 100 - 40 give the new values, while the hidden record keeps its 2. The deleted
    // one is not listed.
    EXPECT_THAT(ReadRows(listmaker::Records::InUse),
                ElementsAre(Row{"10", "90.00"}, Row{"20", "2"}, Row{"40", "60.00"}));
    // Net is also the index key, so this fails if the old keys are still in the index.
    EXPECT_EQ(FindListFault(), "");
    EXPECT_EQ(StoredLayout().GetField(4).text, "100-A");
}

TEST(ChangedFormulas, AreInForceOnlyOnceTheyAreSaved) {
    const TestHome home;
    MakeList({.fields = {{"One", FieldType::Numeric, 4},
                         {"Two", FieldType::Numeric, 4},
                         {.caption = "Sum",
                          .type = FieldType::Calculated,
                          .width = 8,
                          .tableOrFormat = TwoDecimals,
                          .definition = "A+B"}},
              .records = {{"3", "7"}}});
    // Puts A+B+1000 in place of A+B, leaves the menu with the given key and answers its question.
    // Three Del presses clear the three characters of the old formula.
    const auto changeFormula = [](Terminal& terminal, std::string_view leave,
                                  std::string_view answer) {
        terminal.Send("{F8}m", "Sum: C");
        terminal.Send("{F3}{Del}{Del}{Del}A+B+1000{Enter}", "Formula Formats");
        terminal.Send("{Enter}");
        terminal.Send(leave, "the formulas");
        terminal.Send(answer, "F3Edit");
    };

    Terminal terminal(home, "qz-maint");
    terminal.WaitFor("List Maintenance");
    changeFormula(terminal, "{F10}", "y");
    // Editing and saving the record computes it again, which shows the formula in force: 3 + 7 is
    // still 10.
    terminal.Send("{F3}{F2}", "Sum:    10.00");
    // F2 asks whether to save, and n must discard the change just as leaving with F10 did.
    changeFormula(terminal, "{F2}", "n");
    terminal.Send("{F3}{F2}", "Sum:    10.00");
    changeFormula(terminal, "{F2}", "y");
    terminal.Send("{F3}{F2}", "Sum: 1,010.00");
    terminal.Send("{F10}");
    ASSERT_EQ(terminal.WaitForExit(), 0);

    // 3 + 7 + 1000 with two decimals fills the field's eight characters exactly.
    EXPECT_THAT(ReadRows(), ElementsAre(Row{"3", "7", "1,010.00"}));
    EXPECT_EQ(StoredLayout().GetField(6).text, "A+B+1000");
}

TEST(ChangedFormulas, LeaveTheLettersCountedAfresh) {
    const TestHome home;
    MakeList({.fields = {{"One", FieldType::Numeric, 4},
                         {.caption = "Twice",
                          .type = FieldType::Calculated,
                          .width = 6,
                          .tableOrFormat = WholeNumbers,
                          .definition = "A*2"}}});
    Screen layout = StoredLayout();
    // @ comes just before A, so the layout claims to have no letters in use although it needs A
    // and B.
    layout.window.lastVariable = '@';  // as a layout made elsewhere may have it
    SaveScreen(layout, CurrentList.layout, LayoutFiles);

    Terminal terminal(home, "qz-maint");
    terminal.WaitFor("List Maintenance");
    // Twice must still be called B, so the letters cannot come from the stored value.
    terminal.Send("{F8}m", "Twice: B");
    terminal.Send("{F10}", "the formulas");
    terminal.Send("y", "F3Edit");
    terminal.Send("{F2}21{F2}", "2 of        1");
    // The sum 21 * 2 shows that the formula also works in a record added after the menu was left.
    terminal.Send("{F10}", "Twice:     42");
    terminal.Send("{F10}");
    ASSERT_EQ(terminal.WaitForExit(), 0);
    EXPECT_THAT(ReadRows(), ElementsAre(Row{"21", "42"}));
}

TEST(FormulaFaults, AreMarkedUnderTheTextAsTyped) {
    const TestHome home;
    MakeList(
        {.fields = {
             {"One", FieldType::Numeric, 4},
             {"Two", FieldType::Numeric, 4},
             {.caption = "Sum", .type = FieldType::Calculated, .width = 8, .definition = "@"}}});
    Terminal terminal(home, "qz-maint");
    terminal.WaitFor("List Maintenance");
    terminal.Send("{F8}m", "Sum: C");
    // The reader drops a leading + and puts a 0 before a leading point.
    for (const auto& [formula, fault] : {std::pair{"+A*B*+B", 6}, std::pair{".5*+A", 4}}) {
        SCOPED_TRACE(formula);
        terminal.Send(Concat("{F3}", formula, "{Enter}"), "Illegal Formula");
        // The formula text starts in column 18, so a fault at character 6 is marked in column 23.
        EXPECT_EQ(terminal.CellAt({1 + 16 + fault, 21}).character, '^');
        terminal.Send("{Enter}{F10}", "F3Formula");
    }
    terminal.Send("{F10}", "the formulas");
    terminal.Send("y", "F3Edit");
    terminal.Send("{F10}");
    ASSERT_EQ(terminal.WaitForExit(), 0);
}

TEST(MatchCodes, AreChosenAmongAndSavedFromTheOptionsMenu) {
    const TestHome home;
    MakeList({.fields = {{"Street", FieldType::Text, 20},
                         {"One", FieldType::MatchCode, 6},
                         {"Two", FieldType::MatchCode, 6}},
              .records = {{"12 Elm St"}}});

    Terminal terminal(home, "qz-maint");
    terminal.WaitFor("List Maintenance");
    // The first match code is begun and given up, so its field must stay empty in the record
    // below.
    terminal.Send("{F8}s{Enter}{F5}{F10}", "Abandon this Match Code?");
    terminal.Send("y{Down}{Enter}{F4}{F1}", "A match code is a short key");
    terminal.Send("{Esc}", "Fourth");
    terminal.Send("b{F6}{F2}{F2}{F3}{F2}", "Elm12");
    terminal.Send("{F10}");
    ASSERT_EQ(terminal.WaitForExit(), 0);

    // The second code puts part of the street name before the house number, giving Elm12 from \"12
    // Elm St\".
    EXPECT_THAT(ReadRows(), ElementsAre(Row{"12 Elm St", "", "Elm12"}));
    // Field 6 is the data of Two, the third field, and its definition must have reached the stored
    // layout.
    EXPECT_FALSE(WithoutTrailingBlanks(StoredLayout().GetField(6).text).empty());
    EXPECT_FALSE(StoredLayout().GetField(6).skipped);
}

}  // namespace
}  // namespace lettrova::test
