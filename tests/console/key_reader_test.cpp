#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "console/text.h"
#include "console/words.h"
#include "platform/launch.h"
#include "support/program_run.h"

namespace lettrova {
namespace {

using namespace test;

class KeyReaderTest : public testing::Test {
protected:
    Terminal& Start() {
        terminal.emplace(home, RunOptions{.environment = {{"LETTROVA_TEST_HEAP", "102400"}},
                                          .executable = BuiltProbe("console_probe")});
        terminal->WaitFor("ready");
        return *terminal;
    }

    TestHome home;
    std::optional<Terminal> terminal;
};

TEST_F(KeyReaderTest, MapsControlKeysAndALoneEscape) {
    Start().Send("é\r\t\x13\x19{Shift-Tab}{Alt-F10}\x1D{F7}\x1C{F2}\x1B",
                 "keys: 130 x13 x9 x75 x255 x245 x68 x110 x95 x68.");
}

TEST_F(KeyReaderTest, HotKeysAreServedAndTheirRowIsPutBack) {
    Terminal& screen = Start();
    screen.Send("{Alt-F1}", "Memory Free: 100K  -  Press Any Key To Continue");
    EXPECT_EQ(screen.CellAt({1, 25}).attribute, Attribute(Yellow, Blue));
    screen.Send(" {Alt-F8}", "Set Monochrome Mode (Y or N)");
    screen.Send("zy{Alt-F3}", "keys: x106 mono batch.");
    EXPECT_EQ(screen.CellAt({1, 25}), (Cell{'r', {Black, Cyan}}));
}

TEST_F(KeyReaderTest, NoKeyIsTakenWhileTheTerminalIsTooSmall) {
    Terminal& screen = Start();
    screen.Resize(79, 25);
    screen.WaitFor("Please enlarge this window");
    screen.Send("ab{F10}{Alt-F8}");
    screen.WaitUntilIdle();
    screen.Resize(80, 25);
    screen.Send("z", "keys: 122.");

    // A terminal made smaller while a key is being read, here a lone Esc, shows the notice all the
    // same. Whether the Esc counts depends on which came first.
    screen.Send("\x1B");
    screen.Resize(79, 25);
    screen.WaitFor("Please enlarge this window");
    screen.Resize(80, 25);
    screen.Send("y", " 121.");

    screen.Resize(80, 23);
    screen.Send("\x03");
    EXPECT_EQ(screen.WaitForExit(), 1);
    EXPECT_TRUE(screen.Shows("closed properly"));
}

TEST_F(KeyReaderTest, TheMouseGivesKeysAndHasASpeedScreen) {
    home.Set("terminal", "mouse", "on");
    Terminal& screen = Start();
    screen.Send("\x1B[<0;5;5M\x1B[<0;5;5m", "keys: x13.");
    screen.Send("\x1B[<35;5;7M", "keys: x13 x80.");
    screen.Send("{Alt-F10}", "Horizontal  43");
    screen.Send("{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Down}", "Vertical  34");
    EXPECT_TRUE(screen.Shows("Horizontal  50"));
    EXPECT_EQ(screen.Row(20).find("▼"), 60U);
    screen.Send("{Alt-F10}", "ready");
}

TEST_F(KeyReaderTest, WaitingSleeps) {
    const std::string status = Concat("/proc/", Start().ProcessId(), "/schedstat");
    const auto wakeUps = [&status] { return std::stol(TakeWord(ReadHostFile(status), 3)); };
    const long before = wakeUps();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LE(wakeUps() - before, 3);
}

TEST_F(KeyReaderTest, TheTerminalIsPutBackOnEveryWayOut) {
    Start().Kill(SIGTERM);
    EXPECT_EQ(terminal->WaitForExit(), 1);
    EXPECT_TRUE(terminal->Shows("closed properly"));
    EXPECT_FALSE(terminal->Shows("ready"));

    Start().Send("!");
    EXPECT_EQ(terminal->WaitForExit(), 128 + SIGABRT);
    EXPECT_FALSE(terminal->Shows("ready"));
}

}  // namespace
}  // namespace lettrova
