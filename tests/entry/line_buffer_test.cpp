/*
 * Checks the one-line editor by pictures: text with a bar becomes a buffer, editing steps run on
 * it, and the buffer is drawn again for comparison. The cursor is brought into place with Right,
 * so the tests lean on that step and on a new buffer starting at its first character.
 */
#include "entry/line_buffer.h"

#include <gtest/gtest.h>

namespace lettrova {
namespace {

// Lines are written with a bar where the cursor is.
LineBuffer Line(std::string picture, int width = 20) {
    // The picture must hold a bar: without one, erase would throw out_of_range.
    const std::size_t cursor = picture.find('|');
    LineBuffer line(picture.erase(cursor, 1), width);
    for (std::size_t i = 0; i < cursor; ++i)
        line.Right();
    return line;
}

std::string Picture(const LineBuffer& line) {
    // Position counts from 1, so a cursor on the first character puts the bar at index 0.
    return std::string(line.Text()).insert(line.Position() - 1, "|");
}

TEST(LineBuffer, MovesAndDeletes) {
    struct Case {
        const char* before;
        void (LineBuffer::*step)();
        const char* after;
    };
    const Case cases[] = {{"|ab, cd ef", &LineBuffer::WordRight, "ab, |cd ef"},
                          {"ab c|d", &LineBuffer::WordRight, "ab cd|"},
                          {"ab cd  |ef", &LineBuffer::WordLeft, "ab |cd  ef"},
                          {"a|b", &LineBuffer::WordLeft, "|ab"},
                          {"ab |cd  ef", &LineBuffer::DeleteWord, "ab |ef"},
                          {"ab|  cd", &LineBuffer::DeleteWord, "ab|cd"},
                          {"ab |cd", &LineBuffer::DeleteWord, "ab |"},
                          {"ab|", &LineBuffer::Delete, "ab|"},
                          {"|ab", &LineBuffer::Backspace, "|ab"},
                          {"ab|c", &LineBuffer::Backspace, "a|c"}};
    for (const Case& c : cases) {
        LineBuffer line = Line(c.before);
        (line.*c.step)();
        EXPECT_EQ(Picture(line), c.after) << c.before;
    }
}

TEST(LineBuffer, TypingStaysWithinTheWidth) {
    LineBuffer line = Line("a|bc", 4);
    line.Type("XY", Typing::Insert);
    EXPECT_EQ(Picture(line), "aXY|b");
    // Only the 1 finds room, in the fourth place; 2 and 3 are dropped. The cursor may then stand
    // behind a full line, whereas End stops on its last character.
    line.Type("123", Typing::Overwrite);
    EXPECT_EQ(Picture(line), "aXY1|");
    line.Home();
    line.End();
    EXPECT_EQ(Picture(line), "aXY|1");
}

TEST(LineBuffer, KnowsWhereCapitalsBelong) {
    for (const char* line : {"|", "a |", "a-|", "(|", "j.|", "Mc|", "O'|"})
        EXPECT_TRUE(Line(line).StartsWord()) << line;
    for (const char* line : {"a|", "mc|", "o'|"})
        EXPECT_FALSE(Line(line).StartsWord()) << line;
}

TEST(LineBuffer, TheCursorSkipsTheLiteralsOfAMask) {
    EXPECT_EQ(Line("|").CursorOffset("(   )   -"), 1);
    // Three digits fill offsets 1 to 3, and the bracket at 4 is passed over, which gives 5.
    EXPECT_EQ(Line("802|").CursorOffset("(   )   -"), 5);
    EXPECT_EQ(Line("8025550|").CursorOffset("(   )   -"), 10);
}

}  // namespace
}  // namespace lettrova
