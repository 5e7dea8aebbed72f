#include <gtest/gtest.h>

#include "console/key_commands.h"
#include "console/text_window.h"
#include "console/video.h"

namespace lettrova {
namespace {

std::string TextOf(Area area) {
    std::string text;
    for (const Cell& cell : SaveVideoArea(area).cells)
        text += cell.character;
    return text;
}

TEST(Video, ARunWrapsAndWhatLeavesTheScreenIsDropped) {
    WriteVideoText({75, 1}, {Yellow, Blue}, "0123456789");
    EXPECT_EQ(TextOf({1, 2, 4, 1}), "6789");
    EXPECT_EQ(ReadVideoCell({4, 2}).attribute, Attribute(Yellow, Blue));

    const ScopedVideoArea offScreen({70, 24, 200, 200});
    WriteVideoText({79, 25}, {}, "abcdef");
    WriteVideoText({-1, 1}, {}, "abcdef");
    EXPECT_EQ(TextOf({79, 25, 2, 1}), "ab");
}

TEST(TextWindow, WrapsAndScrollsInsideItsRectangle) {
    const ScopedValue window(TextWindow);
    WriteVideoText({9, 5}, {}, "<...>");
    SetTextWindow({10, 5, 3, 2});
    ClearTextWindow();
    WriteLine("abcd");
    WriteText("e");
    EXPECT_EQ(TextOf({10, 5, 3, 2}), "d  e  ");
    EXPECT_EQ(TextOf({9, 5, 5, 1}), "<d  >");
    EXPECT_EQ(CursorInWindow(), Point(2, 2));
}

TEST(KeyCommands, LaterKeysOfASequenceCountAsControlKeys) {
    constexpr Keystroke CtrlK{11};
    constexpr Keystroke CtrlB{2};
    constexpr Keystroke Up{0, 72};
    const std::vector<KeyBinding> table = {{{CtrlK, CtrlB}, 7}, {{Up}, 8}};
    const auto command = [&table](std::vector<Keystroke> keys) {
        auto next = keys.begin();
        return ReadKeyCommand(table, [&next] { return *next++; });
    };
    EXPECT_EQ(command({CtrlK, {'b'}}), 7);
    EXPECT_EQ(command({Up}), 8);
    EXPECT_EQ(command({{'b'}}), PlainCharacterCommand);
    EXPECT_EQ(command({CtrlK, {'x'}}), UnmatchedCommand);
}

}  // namespace
}  // namespace lettrova
