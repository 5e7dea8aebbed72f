// Serial lines for tests, made of pseudo-terminals.
#pragma once

#include <string>
#include <string_view>
#include <thread>

#include "support/test_home.h"

namespace lettrova::test {

// The far end of one of a home's ports.
class FarEnd : Pinned {
public:
    FarEnd(const TestHome& home, std::string_view port);
    ~FarEnd();

    void Write(std::string_view bytes) const;

    // Fewer bytes than were asked for when the line stays silent so long.
    std::string Read(std::size_t count, int milliseconds = 30'000) const;

    // What has come, or comes within the time.
    std::string ReadSome(int milliseconds) const;

private:
    int far_ = -1;
    int near_ = -1;  // kept open, so that the line outlives each program
};

// Joins COM1 of two homes.
class SerialCable : Pinned {
public:
    SerialCable(const TestHome& first, const TestHome& second);

private:
    FarEnd first_;
    FarEnd second_;
    std::jthread forward_;
    std::jthread backward_;
};

}  // namespace lettrova::test
