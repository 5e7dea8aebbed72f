/*
 * Checks how the lines of a label image are laid into a record of four two-byte slots, with blank
 * lines dropped and a fifth line reported as lost.
 */
#include "smalltools/label_images.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lettrova::smalltools {
namespace {

TEST(LabelImages, TheLastTwoLinesTakeTheLastTwoSlots) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"", " \t"}, ""},
        {{"a"}, "......a."},
        {{"a ", "", "b"}, "....a.b."},
        {{"abc", "d", "e"}, "ab..d.e."},
        {{"a", "b", "c", "d", "e"}, "a.b.c.d."}};
    for (const auto& [lines, expected] : cases) {
        ConvertedLabel label = ConvertLabelImage(lines, {6, 4, 2});
        // Unused bytes are NUL, shown as dots so that the expected strings can be read.
        std::ranges::replace(label.record, '\0', '.');
        EXPECT_EQ(label.record, expected);
        EXPECT_EQ(label.linesLost, lines.size() == 5);
    }
}

}  // namespace
}  // namespace lettrova::smalltools
