/*
 * Runs the launcher on a pseudo-terminal and feeds what it draws to a libvterm emulator, whose
 * cells the tests then look at. Session holds the line, the process and the emulator that the
 * methods share. Output is read just while a method waits: WaitFor, WaitUntilGone and WaitForExit
 * go through Await, and WaitUntilIdle through Settle. Shows, Row, Picture and CellAt see the
 * screen as last received, so a test has to wait before it looks.
 */
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/codepage.h"
#include "platform/screen_writer.h"
#include "support/process.h"

namespace lettrova::test {

namespace {

// A build machine may be very busy; a developer wants to see a failure soon.
const std::chrono::seconds Patience{std::getenv("CI") != nullptr ? 60 : 8};

// As xterm sends it: "Alt-F7", "Ctrl-PgUp", "Enter".
std::string EncodeKey(std::string name) {
    // The modifier is 1 plus the bits of the prefixes, and it goes before the last character of
    // the code: Alt-F7 is 18~ with 1 + 2 = 3, sent as ESC [18;3~. Prefixes are looked for once, in
    // the order Shift, Alt, Ctrl, and have to be written so.
    int modifiers = 1;
    for (const auto& [prefix, bit] :
         {std::pair<std::string, int>("Shift-", 1), {"Alt-", 2}, {"Ctrl-", 4}}) {
        if (name.starts_with(prefix)) {
            name.erase(0, prefix.size());
            modifiers += bit;
        }
    }
    static const std::map<std::string, std::string> keys = {
        {"Up", "1A"},     {"Down", "1B"}, {"Right", "1C"}, {"Left", "1D"},       {"Home", "1H"},
        {"End", "1F"},    {"Ins", "2~"},  {"Del", "3~"},   {"PgUp", "5~"},       {"PgDn", "6~"},
        {"F1", "1P"},     {"F2", "1Q"},   {"F3", "1R"},    {"F4", "1S"},         {"F5", "15~"},
        {"F6", "17~"},    {"F7", "18~"},  {"F8", "19~"},   {"F9", "20~"},        {"F10", "21~"},
        {"Enter", "13u"}, {"Tab", "9u"},  {"Esc", "27u"},  {"Backspace", "127u"}};
    // A single character is sent by its lower-case code, so Ctrl-C is 99u with 5. A name not in
    // the table makes at() throw.
    std::string code =
        name.size() == 1 ? std::to_string(std::tolower(name[0])) + 'u' : keys.at(name);
    return "\x1B[" + code.insert(code.size() - 1, ';' + std::to_string(modifiers));
}

// The state follows the name in parentheses, as in "812 (qz-maint) S 811". A process that has gone
// leaves the line empty and does not count as asleep.
bool Sleeps(const std::string& process) {
    std::string status;
    std::getline(std::ifstream("/proc/" + process + "/stat"), status);
    return status.find(") S ") != std::string::npos;
}

// The place in the palette is the number of the Colour. A colour that is not indexed, or not
// found, becomes Black.
Colour ColourOf(const VTermColor& colour) {
    const auto* found = std::ranges::find(host::Palette, colour.indexed.idx);
    const bool known = VTERM_COLOR_IS_INDEXED(&colour) && found != host::Palette.end();
    return known ? static_cast<Colour>(found - host::Palette.begin()) : Black;
}

}  // namespace

struct Terminal::Session {
    VTerm* emulator = vterm_new(ScreenRows, ScreenColumns);
    VTermScreen* screen = vterm_obtain_screen(emulator);
    int line = -1;
    pid_t process = -1;
    bool ended = false;

    // Feeds the emulator what comes within the time. False when nothing came.
    bool Receive(int milliseconds) {
        pollfd ready{line, POLLIN, 0};
        if (ended || poll(&ready, 1, milliseconds) <= 0)
            return false;
        std::array<char, 1 << 16> bytes{};
        const ssize_t count = read(line, bytes.data(), bytes.size());
        // On Linux the read fails once the program's side has been closed, which counts as the end
        // just like 0 bytes.
        ended = count <= 0;
        if (!ended)
            vterm_input_write(emulator, bytes.data(), static_cast<std::size_t>(count));
        return !ended;
    }

    // The test passes only on a screen that has been received whole.
    bool Await(const std::function<bool()>& test) {
        // The test is tried after 3 ms of silence, and before `ended` is looked at, so the last
        // screen of a program that has gone still counts. Output that does not pause keeps the
        // test from being tried.
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (Receive(3))
                continue;
            if (test())
                return true;
            if (ended)
                return false;
            Receive(100);
        }
        return false;
    }

    // Opens the program's side of the line and polls it for input that has not been read. O_NOCTTY
    // keeps it from becoming the controlling terminal of the test.
    bool KeysAreTaken() const {
        const int programsEnd = open(ptsname(line), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        pollfd unread{programsEnd, POLLIN, 0};
        const bool taken = poll(&unread, 1, 0) == 0;
        close(programsEnd);
        return taken;
    }

    // The launcher's, or empty.
    std::string Child() const {
        const std::string id = std::to_string(process);
        std::string child;
        std::ifstream("/proc/" + id + "/task/" + id + "/children") >> child;
        return child;
    }

    bool IsIdle() const {
        if (!KeysAreTaken())
            return false;
        const std::string child = Child();
        return Sleeps(std::to_string(process)) && (child.empty() || Sleeps(child));
    }

    // Points count from 1, the emulator from 0.
    VTermScreenCell At(Point at) const {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen, {at.row - 1, at.column - 1}, &cell);
        return cell;
    }
};

Terminal::Terminal(const TestHome& home, std::string_view program)
    : Terminal(home, RunOptions{{std::string(program)}}) {}

Terminal::Terminal(const TestHome& home, const RunOptions& options)
    : session_(std::make_unique<Session>()) {
    vterm_set_utf8(session_->emulator, 1);
    vterm_screen_enable_altscreen(session_->screen, 1);
    vterm_screen_reset(session_->screen, 1);

    // Raw from the start, so that keys sent before the program is up arrive as they are.
    termios modes{};
    modes.c_oflag = OPOST | ONLCR;
    modes.c_cflag = CS8 | CREAD | B38400;
    modes.c_cc[VMIN] = 1;
    const winsize size{ScreenRows, ScreenColumns, 0, 0};
    // forkpty makes the child the leader of its own session and process group, on which Kill
    // relies.
    session_->process = forkpty(&session_->line, nullptr, &modes, &size);
    if (session_->process == 0)
        Execute(LauncherCommand(home, options));
}

Terminal::~Terminal() {
    if (session_->process > 0) {
        Kill(SIGKILL);
        session_->Await([this] { return session_->ended; });
        AwaitProcess(session_->process);
    }
    close(session_->line);
    vterm_free(session_->emulator);
}

void Terminal::Send(std::string_view keys) {
    std::string bytes;
    while (!keys.empty()) {
        // {F2} has length 4 and yields the name F2. A brace with no partner gives npos + 1 = 0,
        // and {} gives 2; in both cases the brace is sent as a plain character.
        const std::size_t length = keys.starts_with('{') ? keys.find('}') + 1 : 1;
        bytes +=
            length > 2 ? EncodeKey(std::string(keys.substr(1, length - 2))) : std::string{keys[0]};
        keys.remove_prefix(length > 2 ? length : 1);
    }
    if (write(session_->line, bytes.data(), bytes.size()) != std::ssize(bytes))
        throw std::runtime_error("the program takes no keys\n" + Picture());
}

void Terminal::Send(std::string_view keys, std::string_view awaited) {
    Send(keys);
    WaitFor(awaited);
}

void Terminal::WaitFor(std::string_view text) {
    if (!session_->Await([&] { return Shows(text); }))
        throw std::runtime_error("never shown: " + std::string(text) + '\n' + Picture());
}

void Terminal::WaitUntilGone(std::string_view text) {
    if (!session_->Await([&] { return !Shows(text); }))
        throw std::runtime_error("still shown: " + std::string(text) + '\n' + Picture());
}

void Terminal::WaitUntilIdle() {
    if (Settle(Patience) != Activity::Idle)
        throw std::runtime_error("still busy\n" + Picture());
}

// Idleness is judged before the output is read and again after nothing came; a program that was
// merely blocked on its output thus gets another round. `continue` goes to the deadline check, so
// steady output cannot hold the loop past the limit.
Terminal::Activity Terminal::Settle(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
        // A program also sleeps while what it has drawn is not being read.
        const bool idle = session_->IsIdle();
        if (session_->Receive(0))
            continue;
        if (session_->ended)
            return Activity::Ended;
        if (idle && session_->IsIdle())
            return Activity::Idle;
        session_->Receive(1);
    } while (std::chrono::steady_clock::now() < deadline);
    return session_->KeysAreTaken() ? Activity::Working : Activity::IgnoringKeys;
}

std::string Terminal::RunningProgram() const {
    std::string name;
    if (const std::string child = session_->Child(); !child.empty())
        std::ifstream("/proc/" + child + "/comm") >> name;
    return name;
}

int Terminal::WaitForExit() {
    if (!session_->Await([this] { return session_->ended; }))
        throw std::runtime_error("still running\n" + Picture());
    // With -1 in its place, the destructor neither signals nor awaits a number that may since
    // belong to another process.
    return AwaitProcess(std::exchange(session_->process, -1));
}

void Terminal::Resize(int columns, int rows) {
    const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0,
                       0};
    ioctl(session_->line, TIOCSWINSZ, &size);
}

void Terminal::Kill(int signal) {
    // A negative number addresses the whole process group.
    kill(-session_->process, signal);
}

void Terminal::KillRunningProgram(int signal) {
    kill(std::stoi(session_->Child()), signal);
}

int Terminal::ProcessId() const {
    return session_->process;
}

bool Terminal::Shows(std::string_view text) {
    // Rows are parted by line ends, so a text that runs over from one row to the next is not
    // found.
    return Picture().find(text) != std::string::npos;
}

// An empty cell holds 0 and is read as a blank.
std::string Terminal::Row(int row) {
    std::string text;
    for (int column = 1; column <= ScreenColumns; ++column)
        AppendUtf8(text, std::max<char32_t>(session_->At({column, row}).chars[0], ' '));
    return text;
}

std::string Terminal::Picture() {
    std::string picture;
    for (int row = 1; row <= ScreenRows; ++row)
        picture += Row(row) + '\n';
    return picture;
}

Cell Terminal::CellAt(Point at) {
    const VTermScreenCell cell = session_->At(at);
    const Attribute colours{ColourOf(cell.fg), ColourOf(cell.bg)};
    return {ToCodePage(std::max<char32_t>(cell.chars[0], ' ')).value_or('?'),
            cell.attrs.blink != 0 ? colours.Blinking() : colours};
}

Point Terminal::CursorPosition() {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(session_->emulator), &position);
    return {position.col + 1, position.row + 1};
}

}  // namespace lettrova::test
