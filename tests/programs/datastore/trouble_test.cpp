// What the operator sees when a list's files are in trouble.
#include <gmock/gmock.h>

#include "listmaker/list_check.h"
#include "support/program_run.h"

namespace lettrova::test {
namespace {

using namespace listmaker;

TEST(ListTrouble, ADamagedIndexIsReportedWarnedOfAndRebuilt) {
    const TestHome home;
    MakeList({.fields = {{"Name"}}, .indexes = {{{"Name"}}}, .records = {{"Ames"}, {"Bell"}}});
    std::string index = home.Read("TEST.ID1");
    // The offset steps over record 0 of the index file, so the damage lands in record 1, the one
    // that the message below names.
    index[IndexPage::RecordSize(20)] = 99;  // the root's item count
    home.Write("TEST.ID1", index);
    {
        Terminal terminal(home, "qz-maint");
        terminal.WaitFor("Bell");
        terminal.Send("{F2}Cole{F2}", "Press Return, then run Rebuild Index Function");
        EXPECT_THAT(terminal.Row(23), testing::StartsWith("Data Base Access Error #   13"));
        EXPECT_THAT(terminal.Row(24),
                    testing::StartsWith("Accessing File C:TEST.ID1 At Rec        1"));
        terminal.Send("x{Enter}");
        EXPECT_EQ(terminal.WaitForExit(), 1);
    }
    EXPECT_THAT(home.Read("ERROR.HST"), testing::StartsWith("7.35d   13          1 C:TEST.ID1 "));
    // Cole is in the data file although the index could not take the name.
    EXPECT_EQ(ReadRows().size(), 3);
    {
        // A new run is needed, since the first one ended with the error.
        Terminal terminal(home, "qz-maint");
        terminal.WaitFor("It must be re-indexed");
        terminal.Send("{Enter}", "Cole");
        terminal.Send("{F10}");
        EXPECT_EQ(terminal.WaitForExit(), 0);
    }
    // Working on after the warning does not clear the mark; only the rebuild below does.
    EXPECT_EQ(FindListFault(), "the list is marked in use");

    // The script names a section for the program and then the step to do.
    EXPECT_EQ(RunScript(home, "[REBUILD]\nDO REBUILD\n", "qz-rendx").status, 0);
    EXPECT_EQ(FindListFault(), "");
}

}  // namespace
}  // namespace lettrova::test
