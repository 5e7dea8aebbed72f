// Running the built programs, with a terminal or without.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video.h"
#include "support/test_home.h"

namespace lettrova::test {

struct RunOptions {
    std::vector<std::string> arguments = {};  // of `lettrova`, after --home
    std::map<std::string, std::string> environment = {};
    std::string executable = {};  // to run in the home in place of `lettrova`
};

// Their paths in the build tree.
std::string BuiltProgram(std::string_view name);
std::string BuiltProbe(std::string_view name);

// What a printer port has received, without the date and time of its page headings.
std::string PrintedOn(const TestHome& home, std::string_view port);

struct RunResult {
    int status = 0;  // 128 + n for signal n
    std::string output;
    std::string errors;
};

// Runs any command to its end, with `input` piped in.
RunResult RunCommand(const std::vector<std::string>& command, std::string_view input = {});

// Runs `lettrova` to its end with no terminal.
RunResult RunUnattended(const TestHome& home, const RunOptions& options,
                        std::string_view input = {});

// The same with --script, starting at `program` or at the menu.
RunResult RunScript(const TestHome& home, std::string_view script, std::string_view program = {});

// `lettrova` on a pseudo-terminal, read through a terminal emulator. Pauses are shortened. A wait
// that is not met throws, with a picture of the screen, and so fails the test.
class Terminal : Pinned {
public:
    explicit Terminal(const TestHome& home, const RunOptions& options = {});
    Terminal(const TestHome& home, std::string_view program);
    ~Terminal();

    // Types text, with special keys in braces: "Smith{Enter}{F2}{Alt-F7}{Ctrl-PgUp}{Esc}".
    void Send(std::string_view keys);

    // Texts are UTF-8.
    void WaitFor(std::string_view text);
    void WaitUntilGone(std::string_view text);

    // Until every key has been taken and the program sleeps. A job that is still running would take
    // the next key as meant for itself.
    void WaitUntilIdle();

    // The same as soon as can be, and without failing: what the program is doing at the end.
    enum class Activity { Idle, Working, IgnoringKeys, Ended };
    Activity Settle(std::chrono::milliseconds limit);

    // "qz-maint", or empty between two programs.
    std::string RunningProgram() const;

    // Send, then WaitFor.
    void Send(std::string_view keys, std::string_view awaited);

    // The exit status.
    int WaitForExit();

    // Tells the program that its terminal has this size. What is seen keeps 80 x 25 cells.
    void Resize(int columns, int rows);

    // To the launcher and the program it is running.
    void Kill(int signal);
    void KillRunningProgram(int signal);
    int ProcessId() const;

    bool Shows(std::string_view text);
    std::string Row(int row);
    std::string Picture();
    Cell CellAt(Point at);
    Point CursorPosition();

private:
    struct Session;
    std::unique_ptr<Session> session_;
};

}  // namespace lettrova::test
