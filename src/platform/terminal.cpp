/*
 * Puts the user's terminal into raw mode, restores it, and carries output to it. ClaimTerminal has
 * to run first: it saves the user's modes and sets Attached, without which SendToTerminal drops
 * everything. Owned is set only when this process changes the terminal, so ReleaseTerminal does
 * nothing on a second call or under a launcher that holds the terminal.
 */
#include "platform/terminal.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/program.h"
#include "platform/video.h"

namespace lettrova {

namespace {

// The second screen, no wrapping at the last column, and unambiguous keys where they are offered.
constexpr std::string_view Enter = "\x1B[?1049h\x1B[?7l\x1B[>1u";
// Leaving the second screen comes last, so the clearing before it does not touch the user's own
// screen.
constexpr std::string_view Leave =
    "\x1B[?1003l\x1B[?1006l\x1B[<u\x1B[0m\x1B[2J\x1B[H\x1B[0 q\x1B[?25h\x1B[?7h\x1B[?1049l";

bool Attached = false;
bool Owned = false;
termios UsersModes;

bool ReadUsersModes(termios& modes) {
    return isatty(STDOUT_FILENO) != 0 && tcgetattr(STDIN_FILENO, &modes) == 0;
}

}  // namespace

bool HasTerminal() {
    return Attached;
}

bool TerminalPresent() {
    termios modes{};
    return ReadUsersModes(modes);
}

void host::ClaimTerminal() {
    Attached = ReadUsersModes(UsersModes);
    if (!Attached || std::getenv(TerminalHeldVariable) != nullptr)
        return;
    termios raw = UsersModes;
    cfmakeraw(&raw);
    // Set before the first change, so a crash from here on still restores the modes.
    Owned = true;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
    SendToTerminal(Enter);
}

void host::ReleaseTerminal() {
    if (!Owned)
        return;
    // Cleared first, so a crash during the restore does not start it again.
    Owned = false;
    SendToTerminal(Leave);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &UsersModes);
}

void host::SendToTerminal(std::string_view bytes) {
    while (Attached && !bytes.empty()) {
        const ssize_t sent = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (sent > 0)
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        else if (errno != EINTR)
            return;
    }
}

host::TerminalSize host::MeasureTerminal() {
    winsize size{};
    // A serial terminal does not know its size.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return {ScreenColumns, ScreenRows - 1};
    return {size.ws_col, size.ws_row};
}

}  // namespace lettrova
