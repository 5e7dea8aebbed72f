/*
 * Makes ports out of pseudo-terminals: a FarEnd puts a link to the near side among a home's ports
 * and itself reads and writes the far side, and a SerialCable runs two threads that carry bytes
 * between two such ends.
 */
#include "support/serial_cable.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace lettrova::test {

namespace {

// Silence, an error and a closed line all give an empty string.
std::string ReadOnce(int descriptor, std::size_t most, int milliseconds) {
    pollfd ready{descriptor, POLLIN, 0};
    std::string bytes(most, '\0');
    const ssize_t count =
        poll(&ready, 1, milliseconds) > 0 ? read(descriptor, bytes.data(), most) : 0;
    bytes.resize(count > 0 ? count : 0);
    return bytes;
}

// The wait of 20 ms bounds how long a silent line can delay the answer to a stop request.
void Carry(const std::stop_token& stop, const FarEnd* from, const FarEnd* to) {
    while (!stop.stop_requested())
        to->Write(from->ReadSome(20));
}

}  // namespace

FarEnd::FarEnd(const TestHome& home, std::string_view port) {
    termios raw{};
    cfmakeraw(&raw);
    std::array<char, 64> name{};
    if (openpty(&far_, &near_, name.data(), &raw, nullptr) != 0)
        throw std::runtime_error("there is no pseudo-terminal");
    for (int descriptor : {far_, near_})
        fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    std::filesystem::create_symlink(name.data(), home.Root() / "ports" / port);
}

FarEnd::~FarEnd() {
    close(near_);
    close(far_);
}

void FarEnd::Write(std::string_view bytes) const {
    for (ssize_t count = 0;
         !bytes.empty() && (count = write(far_, bytes.data(), bytes.size())) > 0;)
        bytes.remove_prefix(count);
}

std::string FarEnd::Read(std::size_t count, int milliseconds) const {
    std::string bytes;
    while (bytes.size() < count) {
        // The time starts again with each piece, so a slow line may take longer than
        // `milliseconds` in all.
        const std::string more = ReadOnce(far_, count - bytes.size(), milliseconds);
        if (more.empty())
            break;
        bytes += more;
    }
    return bytes;
}

std::string FarEnd::ReadSome(int milliseconds) const {
    return ReadOnce(far_, 4096, milliseconds);
}

// The threads are declared last and so destroyed first: each jthread is stopped and joined before
// the ends that it uses are closed.
SerialCable::SerialCable(const TestHome& first, const TestHome& second)
    : first_(first, "COM1"),
      second_(second, "COM1"),
      forward_(Carry, &first_, &second_),
      backward_(Carry, &second_, &first_) {}

}  // namespace lettrova::test
