#include "platform/keyboard.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/home.h"
#include "platform/key_decoder.h"
#include "platform/program.h"
#include "platform/signals.h"
#include "platform/terminal.h"

namespace lettrova {

namespace {

using namespace std::chrono_literals;

constexpr Milliseconds SequenceTimeout = 20ms;
constexpr Milliseconds LookInterval = 34ms;  // while the program is busy
constexpr int CellWidth = 8;                 // in mickeys
constexpr int CellHeight = 16;
constexpr std::uint8_t CtrlC = 3;

// No more than one key is read ahead, so what was typed for the next program is left for it.
struct KeyboardState {
    std::optional<Keystroke> waiting;
    host::Modifiers prefix;
    bool capsLock = false;
    Milliseconds lastLook{};
    MouseActivity mouse;
    std::optional<Point> mousePosition;
    bool mouseHasNews = false;
} State;

bool ReadByte(std::string& bytes, Milliseconds timeout) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    host::Sleep({&input, 1}, timeout);
    if (input.revents == 0)
        return false;

    char byte = 0;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count == 1)
        bytes += byte;
    else if (count == 0 || (errno != EINTR && errno != EAGAIN))
        host::RequestStop();  // the terminal has gone
    return count == 1;
}

void NoteMouse(const host::MouseReport& report) {
    State.mouse.leftPresses += report.press == host::MouseReport::Press::Left;
    State.mouse.rightPresses += report.press == host::MouseReport::Press::Right;
    const Point from = State.mousePosition.value_or(report.position);
    State.mouse.mickeysRight += (report.position.column - from.column) * CellWidth;
    State.mouse.mickeysDown += (report.position.row - from.row) * CellHeight;
    State.mousePosition = report.position;
    State.mouseHasNews = true;
}

// Reads one key or report. False when none began in time, or when it was not taken because the
// screen is hidden: the caller then shows the screen again, which a change of size just measured
// may have left undrawn.
bool ReadInput(Milliseconds timeout) {
    std::string bytes;
    if (!ReadByte(bytes, timeout))
        return false;
    host::TerminalInput input = host::DecodeInput(bytes, State.prefix);
    while (!input.complete) {
        input = ReadByte(bytes, SequenceTimeout) ? host::DecodeInput(bytes, State.prefix)
                                                 : host::DecodeStalledInput(bytes, State.prefix);
    }

    State.capsLock = input.capsLock.value_or(State.capsLock);
    if (host::IsScreenHidden()) {
        // Nothing is acted on unseen. Ctrl-C is left as the way out.
        if (input.key == Keystroke{CtrlC, 0})
            host::InterruptProcessGroup();
        State.prefix = {};
        return false;
    }

    State.waiting = input.key;
    if (input.mouse)
        NoteMouse(*input.mouse);
    else
        State.prefix = input.prefix;
    return true;
}

bool HasKey() {
    return State.waiting || StopRequested();
}

}  // namespace

bool IsKeyWaiting() {
    if (!HasKey() && HasTerminal() && Uptime() - State.lastLook >= LookInterval)
        AwaitInput(0ms);
    return HasKey();
}

std::optional<Keystroke> PeekKeystroke() {
    return IsKeyWaiting() ? State.waiting : std::nullopt;
}

Keystroke ReadKeystroke() {
    while (!HasKey() && HasTerminal()) {
        State.mouseHasNews = false;
        AwaitInput(1h);
    }
    if (StopRequested() || !HasTerminal())
        Halt(ExitStatus::Failure);
    State.lastLook -= LookInterval;  // another key may have been typed ahead
    return *std::exchange(State.waiting, std::nullopt);
}

void AwaitInput(Milliseconds timeout) {
    if (!HasTerminal())
        return host::Sleep({}, timeout);
    PresentScreen();
    while (!HasKey() && ReadInput(State.mouseHasNews ? 0ms : timeout)) {
    }
    State.lastLook = Uptime();
}

void DiscardKeystrokes() {
    State.waiting.reset();
    if (HasTerminal())
        tcflush(STDIN_FILENO, TCIFLUSH);
}

bool IsCapsLockOn() {
    return State.capsLock;
}

bool ResetMouse() {
    if (!HasTerminal() || !HomeSwitch("terminal", "mouse").value_or(false))
        return false;
    host::SendToTerminal("\x1B[?1003h\x1B[?1006h");
    return true;
}

MouseActivity ReadMouse() {
    State.mouseHasNews = false;
    return std::exchange(State.mouse, {});
}

}  // namespace lettrova
