// Formulas at work in list maintenance.
#include "programs/layout/layout_test.h"

namespace lettrova::test {
namespace {

constexpr Byte WholeNumbers = 1;

TEST(RunningTotal, GrowsOnlyWhenItIsAskedTo) {
    const TestHome home;
    MakeList({.fields = {{"Gift", FieldType::Numeric, 4},
                         {.caption = "Sum",
                          .type = FieldType::Calculated,
                          .width = 6,
                          .tableOrFormat = WholeNumbers,
                          .definition = "B+A"}}});
    Screen layout = StoredLayout();
    layout.GetField(4).circular = true;
    SaveScreen(layout, CurrentList.layout, LayoutFiles);

    Terminal terminal(home, "qz-maint");
    terminal.WaitFor("List Maintenance");
    terminal.Send("{F2}25{F2}", "A running total has not been updated");
    terminal.Send("n{F9}700{Enter}{F8}", "725");
    terminal.Send("{F2}", "2 of        1");
    terminal.Send("5{F2}", "A running total has not been updated");
    terminal.Send("y", "3 of        2");
    terminal.Send("{F10}{F10}");
    ASSERT_EQ(terminal.WaitForExit(), 0);
    EXPECT_THAT(ReadRows(), ElementsAre(Row{"25", "725"}, Row{"5", ""}));
}

}  // namespace
}  // namespace lettrova::test
