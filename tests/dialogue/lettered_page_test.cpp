/*
 * Checks that a page of up to 21 lettered entries moves over a directory without leaving it, and
 * how a typed name is matched against an entry.
 */
#include "dialogue/lettered_page.h"

#include <gtest/gtest.h>

#include <utility>

namespace lettrova {
namespace {

TEST(LetteredPage, KeepsTheCurrentEntryOnAPageInsideTheDirectory) {
    const auto letter = [](char c) { return static_cast<ChoiceCode>(c); };
    const struct {
        int count, start;
        ChoiceCode choice;
        int top, current;
    } cases[] = {
        {50, 30, ChoiceCode::None, 20, 30}, {50, 30, letter('C'), 20, 22},
        {50, 30, ChoiceCode::Home, 1, 1},   {50, 30, ChoiceCode::End, 30, 50},
        {50, 30, ChoiceCode::PgUp, 1, 21},  {50, 1, ChoiceCode::PgDn, 21, 21},
        {50, 45, ChoiceCode::PgDn, 30, 45}, {50, 50, ChoiceCode::Down, 30, 50},
        {50, 1, ChoiceCode::Up, 1, 1},      {3, 0, letter('U'), 1, 3},
        {0, 0, ChoiceCode::End, 1, 1},
    };
    for (const auto& c : cases) {
        LetteredPage page(c.count, c.start);
        page.Move(c.choice);
        EXPECT_EQ(std::pair(page.Top(), page.Current()), std::pair(c.top, c.current))
            << c.count << " entries from " << c.start << ", choice " << static_cast<int>(c.choice);
    }
}

TEST(LetteredPage, ANameMatchesWholeOrUpToAStar) {
    EXPECT_TRUE(DirectoryNameMatches("Members", "MEMBERS"));
    // What follows the star is ignored.
    EXPECT_TRUE(DirectoryNameMatches("Members", "mem*xyz"));
    EXPECT_FALSE(DirectoryNameMatches("Members", "MEM"));
    EXPECT_FALSE(DirectoryNameMatches("Me", "MEM*"));
}

}  // namespace
}  // namespace lettrova
