#include "platform/ports.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "platform/signals.h"
#include "platform/video.h"

namespace lettrova {

namespace {

struct Speed {
    int baud;
    speed_t code;
};
constexpr std::array<Speed, 12> Speeds = {{{110, B110},
                                           {150, B150},
                                           {300, B300},
                                           {600, B600},
                                           {1200, B1200},
                                           {2400, B2400},
                                           {4800, B4800},
                                           {9600, B9600},
                                           {19200, B19200},
                                           {38400, B38400},
                                           {57600, B57600},
                                           {115200, B115200}}};

std::string EntryPath(PortName name) {
    return host::HomePath("ports/").append(PortText(name));
}

// Only a line is opened for reading too: a FIFO that we read ourselves would never be busy.
int OpenEntry(PortName name, int extraFlags) {
    const std::string path = EntryPath(name);
    const int flags = O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | extraFlags;
    struct stat status {};
    const bool device = stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
    const int descriptor = open(path.c_str(), flags | (device ? O_RDWR : O_WRONLY), 0666);

    if (termios modes{}; descriptor >= 0 && tcgetattr(descriptor, &modes) == 0) {
        cfmakeraw(&modes);
        tcsetattr(descriptor, TCSANOW, &modes);
    }
    return descriptor;
}

// False when the time is up or a key is waiting.
bool AwaitPort(int descriptor, short events, Milliseconds deadline) {
    const Milliseconds left = deadline - Uptime();
    if (left.count() <= 0 || IsKeyWaiting())
        return false;
    std::array<pollfd, 2> watched = {
        {{descriptor, events, 0}, {HasTerminal() ? STDIN_FILENO : -1, POLLIN, 0}}};
    // Most waits are over in a moment, and those must not each cost a screen update.
    constexpr Milliseconds Moment{30};
    host::Sleep(watched, std::min(left, Moment));
    if (watched[0].revents == 0 && watched[1].revents == 0) {
        PresentScreen();
        host::Sleep(watched, deadline - Uptime());
    }
    if (watched[1].revents != 0)
        AwaitInput({});
    return true;
}

}  // namespace

std::string_view PortText(PortName name) {
    constexpr std::array<std::string_view, 8> Names = {"LPT1", "LPT2", "LPT3", "COM1",
                                                       "COM2", "COM3", "COM4", "PRN"};
    return Names.at(static_cast<std::size_t>(name));
}

// Three bits of speed, two of parity, one of stop bits and two of word length.
LineSettings LineSettings::FromParameterByte(unsigned char parameters) {
    constexpr std::array Parities = {Parity::None, Parity::Odd, Parity::None, Parity::Even};
    return {.baud = Speeds[parameters >> 5].baud,
            .dataBits = 5 + (parameters & 3),
            .parity = Parities[parameters >> 3 & 3],
            .stopBits = 1 + (parameters >> 2 & 1)};
}

Port::Port(PortName name) : name_(name), descriptor_(OpenEntry(name, 0)) {}

Port::~Port() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

bool Port::IsLine() const {
    return descriptor_ >= 0 && isatty(descriptor_) != 0;
}

void Port::Configure(const LineSettings& settings) {
    termios modes{};
    if (tcgetattr(descriptor_, &modes) != 0)
        return;
    constexpr std::array<tcflag_t, 4> WordLengths = {CS5, CS6, CS7, CS8};
    modes.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
    modes.c_cflag |= CLOCAL | CREAD | WordLengths[std::clamp(settings.dataBits - 5, 0, 3)];
    if (settings.parity != Parity::None)
        modes.c_cflag |= settings.parity == Parity::Odd ? PARENB | PARODD : PARENB;
    if (settings.stopBits > 1)
        modes.c_cflag |= CSTOPB;
    if (const auto* speed = std::ranges::find(Speeds, settings.baud, &Speed::baud);
        speed != Speeds.end())
        cfsetspeed(&modes, speed->code);
    tcsetattr(descriptor_, TCSANOW, &modes);
}

PortStatus Port::Write(ConstBytes& bytes, Milliseconds timeout) {
    if (Failed(host::AskFaultHook(FileCall::Write, PortText(name_))))
        return PortStatus::Failed;
    const Milliseconds deadline = Uptime() + timeout;
    if (descriptor_ < 0 && (descriptor_ = OpenEntry(name_, O_CREAT)) < 0) {
        if (errno != ENXIO)
            return PortStatus::Failed;
        AwaitPort(-1, 0, deadline);  // a FIFO that nobody reads yet
        return PortStatus::Busy;
    }
    while (!bytes.empty()) {
        const ssize_t sent = write(descriptor_, bytes.data(), bytes.size());
        if (sent > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(sent));
        else if (errno != EAGAIN && errno != EINTR)
            return PortStatus::Failed;
        else if (!AwaitPort(descriptor_, POLLOUT, deadline))
            return PortStatus::Busy;
    }
    return PortStatus::Ready;
}

PortStatus Port::Read(Bytes into, std::size_t& count, Milliseconds timeout) {
    count = 0;
    const Milliseconds deadline = Uptime() + timeout;
    while (true) {
        const ssize_t received = read(descriptor_, into.data(), into.size());
        if (received > 0) {
            count = static_cast<std::size_t>(received);
            return PortStatus::Ready;
        }
        if (received == 0 || (errno != EAGAIN && errno != EINTR))
            return PortStatus::Failed;
        if (!AwaitPort(descriptor_, POLLIN, deadline))
            return PortStatus::Busy;
    }
}

void Port::DiscardInput() {
    tcflush(descriptor_, TCIFLUSH);
}

void Port::SetModemOutputs(bool dataTerminalReady, bool requestToSend) {
    const auto set = [this](int line, bool raised) {
        ioctl(descriptor_, raised ? TIOCMBIS : TIOCMBIC, &line);
    };
    set(TIOCM_DTR, dataTerminalReady);
    set(TIOCM_RTS, requestToSend);
}

}  // namespace lettrova
