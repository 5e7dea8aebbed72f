// What is drawn without waiting for a key, judged in video memory.
#include "dialogue/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "console/dates.h"
#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "dialogue/fixtures.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "platform/codepage.h"

namespace lettrova::test {
namespace {

using testing::HasSubstr;

// The coordinates are those of the interior: 10 columns by 11 rows, with the frame one cell
// outside.
constexpr WindowDefinition Small{
    .title = "Hi", .x1 = 10, .x2 = 19, .y1 = 10, .y2 = 20, .shadow = true, .name = "small"};

// Fills video memory with a backdrop before each test. A window or message that fails to put back
// what it covered then shows as a missing backdrop cell.
class Windows : public testing::Test {
protected:
    Windows() {
        WriteMessagesAndMenus(home);
        OpenMessageFile("QX-ERROR.MSG");
        OpenMenuFile();
        SetTextWindow(BaseWindow.Interior());
        // Comes last, so that nothing drawn during the setup remains.
        std::ranges::fill(VideoMemory(), Backdrop);
    }

    // Holds when the base window is current, no message box stands and every cell is backdrop
    // again.
    static bool AllClosed() {
        return &CurrentWindow() == &BaseWindow && !MessageBoxStanding() &&
               std::ranges::count(VideoMemory(), Backdrop) == std::ssize(VideoMemory());
    }

    static constexpr Cell Backdrop{'.', {Green, Brown}};
    TestHome home;
};

TEST_F(Windows, FrameTitleAndShadow) {
    WindowRecord window = DefineWindow(Small);
    OpenWindow(window);
    EXPECT_EQ(TextAt({8, 9}, 14), ".╔══» Hi «══╗.");
    EXPECT_EQ(TextAt({8, 21}, 14), ".╚══════════╝.");
    // A corner of the shadow, two columns right of the frame and one row below it: the character
    // stays, and just its colours change.
    EXPECT_EQ(ReadVideoCell({22, 22}), Cell('.', {Blue, Black}));
    EXPECT_EQ(HelpContext, "SMALL");
    CloseWindow();

    // The bottom border would now fall on row 24, which must stay untouched.
    window.y2 = 23;
    OpenWindow(window);
    EXPECT_EQ(TextAt({9, 24}, 3), "...");
    CloseWindow();
    // One call more than there are windows; it must change nothing.
    CloseWindow();
    EXPECT_TRUE(AllClosed());
}

TEST_F(Windows, ADamagedRecordLeavesNoTrace) {
    // A fixed seed gives the same 300 records on each run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        WindowRecord window;
        // Values up to 89 include columns and rows outside the screen as well as corners in the
        // wrong order. The style is set apart, to go through 0 to 6 evenly.
        std::ranges::generate(BytesOf(window),
                              [&random] { return static_cast<char>(random() % 90); });
        window.style = static_cast<FrameStyle>(round % 7);
        OpenWindow(window);
        CloseWindow();
        ASSERT_TRUE(AllClosed()) << round;
    }
}

TEST_F(Windows, AMessageKeepsClearOfTheCursor) {
    // With the cursor on row 18 the text stands below it, on row 20; one row further down, the box
    // moves above it, to row 11.
    for (const auto& [cursorRow, lineRow] : {std::pair{18, 20}, {19, 11}}) {
        Cursor.position.row = cursorRow;
        ShowMessage(Notice, "this");
        // There is one argument for two places, so the second ^ stays as it is.
        EXPECT_THAT(TextAt({10, lineRow}, 61), HasSubstr(" Notice this and ^ "));
        CloseMessage();
    }
    EXPECT_TRUE(AllClosed());
}

TEST_F(Windows, AStandingMessageNeverUpsetsTheOrder) {
    // o opens a window, c closes one, m shows the message and x closes it.
    for (std::string_view steps :
         {"x", "mmx", "omc", "omcx", "moxc", "mocx", "momcx", "oomcmxxc"}) {
        // Counts windows alone. After each step, a message standing or not, the current window and
        // the text area must be those of the topmost window, and x with no message must do
        // nothing.
        int depth = 0;
        for (char step : steps) {
            switch (step) {
                case 'o': OpenWindow(DefineWindow(Small)), ++depth; break;
                case 'c': CloseWindow(), --depth; break;
                case 'm': ShowMessage(Notice); break;
                default: CloseMessage();
            }
            EXPECT_EQ(TextWindow.area.column, CurrentWindow().x1) << steps;
            EXPECT_EQ(CurrentWindow().x2, depth > 0 ? Small.x2 : BaseWindow.x2) << steps;
        }
        EXPECT_TRUE(AllClosed()) << steps;
    }
}

TEST_F(Windows, TheClockShowsTheTimeOfNowWhenAWindowOverItCloses) {
    const ScopedValue clock(KeyReader.clockEnabled, true);
    // No real time reads like this, so it shows whether the clock was drawn again.
    constexpr std::string_view Earlier = "11:11 XX";
    // The clock takes columns 46 to 53. A window from column 53 covers its last cell and one from
    // 54 just misses it.
    const std::pair<WindowDefinition, bool> cases[] = {
        {{.x1 = 1, .x2 = 80, .y1 = 1, .y2 = 25, .style = FrameStyle::None}, true},
        {{.x1 = 53, .x2 = 60, .y1 = 24, .y2 = 24, .style = FrameStyle::None}, true},
        {{.x1 = 54, .x2 = 60, .y1 = 24, .y2 = 24, .style = FrameStyle::None}, false},
        {{.x1 = 40, .x2 = 60, .y1 = 10, .y2 = 20, .shadow = true}, false},
    };
    for (const auto& [definition, covers] : cases) {
        ForgetShownClock();
        UpdateClock();
        // What the window saves is the time of when it opened.
        WriteVideoChars({46, StatusRow}, Earlier);
        OpenWindow(DefineWindow(definition));
        CloseWindow();
        // Closing puts back the saved cells, here the earlier time, so a covered clock must be
        // redrawn; one that was not covered is left alone.
        EXPECT_EQ(TextAt({46, StatusRow}, 8), covers ? CurrentTimeText() : Earlier)
            << definition.x1;
    }
}

TEST_F(Windows, APromptReplacesTheKeyBarUntilItIsRedrawn) {
    // Cleared so that the 11 below can come from nothing but DrawKeyBar.
    ExplicitHelpTopic = 0;
    DrawKeyBar(ShortMenu);
    EXPECT_EQ(ExplicitHelpTopic, 11);
    ShowPrompt("Wait");
    EXPECT_EQ(LoadedMenu(), std::nullopt);
    // The bar knows which menu to bring back although none counts as loaded any more. The trailing
    // spaces show that the prompt is gone.
    RedrawKeyBar();
    EXPECT_EQ(TextAt({1, PromptRow}, 22), "F1 L1 F3 L3 F10 L10   ");
}

TEST_F(Windows, ProgressShowsTheLatestCounts) {
    const ScopedProgress progress("Job", 16'000'000);
    // The 7 after two thousand million shows that a short number wipes out the longer one before
    // it.
    for (std::int32_t count : {0, 999, 1000, 16'000'000, 2'000'000'000, 7}) {
        UpdateProgress(count, 8, 16'000'000);
        EXPECT_EQ(TextAt({50, 10}, 10), FormatLongCommas(count, 10));
        // The 8 is taken off the count, but not below zero: 7 shows 0.
        EXPECT_EQ(TextAt({50, 14}, 10), FormatLongCommas(std::max(count - 8, 0), 10));
    }
}

TEST_F(Windows, TheProgressBarStaysInsideItsScale) {
    // The scale has 50 steps: 10 of 40 is 12.5, shown as 13, and 400 of 40 stops at 50. A total of
    // zero or an unknown one draws no step, so nothing is divided by it.
    const std::tuple<std::int32_t, std::int32_t, int> cases[] = {
        {10, 40, 13}, {400, 40, 50}, {0, 0, 0}, {5, 0, 0}, {5, UnknownTotal, 0}};
    for (const auto& [processed, total, steps] : cases) {
        const ScopedProgress progress("Job", total);
        UpdateProgress(processed, 0, total);
        // Counting over the whole screen also finds steps drawn outside the scale.
        EXPECT_EQ(std::ranges::count(VideoMemory(), Glyph(U'▀'), &Cell::character), steps) << total;
    }
}

}  // namespace
}  // namespace lettrova::test
