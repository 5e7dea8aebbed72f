/*
 * Edits a table by keystrokes, saves it, abandons a second edit, and checks the raw bytes of the
 * saved table.
 */
#include <gtest/gtest.h>

#include "support/program_run.h"

namespace lettrova::test {
namespace {

// An entry takes 31 bytes, its length first: entry 39 has the length at byte 1209 and its text
// from 1210.
std::string Entry(const std::string& table, std::size_t number) {
    return table.substr(number * 31 + 1, table.at(number * 31));
}

TEST(TableEditor, PagesEditsSavesAndAbandons) {
    const TestHome home;
    Terminal screen(home, "qz-tabed");
    screen.WaitFor("Enter Table Designator");
    screen.Send("zq", "Editing Table Q");
    screen.Send("first{F3}{F3}{PgDn}forty{PgUp}last{Up}{Home}{Up}", "39  Last");
    screen.Send("{F2}999{Enter}end{Down}{Ctrl-Right}s{F2}{F2}", "Enter Table Designator");
    const std::string saved = home.Read("QZ-BLKTB.Q");
    ASSERT_EQ(saved.size(), 31000U);
    for (const auto& [number, text] :
         {std::pair(0, "First"), {1, "First"}, {2, ""}, {39, "Last"}, {40, "Forty"}, {999, "Ends"}})
        EXPECT_EQ(Entry(saved, number), text);

    // This edit is entered but not saved, so the file must stay as it was.
    screen.Send("q{Ctrl-Y}lost{Enter}", "Lost");
    screen.Send("{F10}");
    EXPECT_EQ(screen.WaitForExit(), 0);
    EXPECT_EQ(home.Read("QZ-BLKTB.Q"), saved);
}

}  // namespace
}  // namespace lettrova::test
