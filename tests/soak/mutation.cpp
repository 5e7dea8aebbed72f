/*
 * Damages a string of bytes in one random way and returns a short account of it. Mutate asks
 * PickPlace for a position, then draws a number below 40 that decides between overwriting,
 * inserting and cutting. The string is changed in place, and an empty one is allowed.
 */
#include "soak/mutation.h"

#include <algorithm>
#include <string_view>

namespace lettrova::soak {

namespace {

using namespace std::string_view_literals;

// The sv is needed where a text holds a zero byte, since a plain literal would end there: "\0"
// would be empty.
constexpr std::string_view Extremes[] = {"\0"sv,
                                         "\1",
                                         "\2",
                                         "\x1A",
                                         "\x51",
                                         "\x7F",
                                         "\x80",
                                         "\xFF",
                                         "\0\0"sv,
                                         "\xFF\x7F",
                                         "\0\x80"sv,
                                         "\xFF\xFF",
                                         "\1\0\0"sv,
                                         "\0\0\0"sv,
                                         "\xFE\xFF\xFF",
                                         "\xFF\xFF\x7F",
                                         "\xFF\xFF\xFF\x7F",
                                         "\0\0\0\x80"sv};
constexpr std::string_view Texts[] = {"\n",         "\t",          "=",  "\"",  "-",  "{",
                                      "}",          "%",           "@",  "0",   "-1", "1e99",
                                      "2147483647", "99999999999", "\\", "+++", "nan"};

// Headers lie at the start of a file, and lengths and links where it is not plain text or empty.
std::size_t PickPlace(const std::string& bytes, Random& random) {
    // One time in three the place lies within the first 16, 32 and so on up to 1024 bytes,
    // otherwise anywhere.
    const std::size_t reach = random.OneIn(3) ? 16U << random.Below(7) : bytes.size();
    std::size_t at = 0;
    // Up to 12 tries look for a byte from 1 to 31, and the last try stands if none hits one. Empty
    // input skips the loop and gives 0, which is still a valid position for replace, insert and
    // erase.
    for (auto tries = 1 + random.Below(12); tries > 0 && !bytes.empty(); --tries) {
        at = random.Below(std::min(reach, bytes.size()));
        if (bytes[at] > 0 && bytes[at] < ' ')
            break;
    }
    return at;
}

}  // namespace

std::string Mutate(std::string& bytes, Random& random) {
    const std::size_t at = PickPlace(bytes, random);
    const auto overwrite = [&](std::string_view with) {
        // The length stays the same except near the end: 4 bytes written at 8 into a string of 10
        // replace 2 and make it 12 long.
        bytes.replace(at, with.size(), with);
        return Concat(with.size(), " overwritten at ", at);
    };
    const auto noise = [&](std::size_t count) {
        std::string made(count, '\0');
        std::ranges::generate(made, [&] { return static_cast<char>(random.Below(256)); });
        return made;
    };

    // Of 40 chances, 16 go to the extremes, 8 to a random byte, 6 to a byte below 32, 2 to longer
    // noise, 4 to the texts, 1 to an insertion and 3 to cuts.
    const std::size_t kind = random.Below(40);
    if (kind < 16)
        return overwrite(random.Pick(Extremes));
    if (kind < 24)
        return overwrite(noise(1));
    if (kind < 30)
        return overwrite(std::string(1, static_cast<char>(random.Below(32))));
    if (kind < 32)
        return overwrite(noise(random.Below(200)));
    if (kind < 36)
        return overwrite(random.Pick(Texts));
    if (kind < 37) {
        bytes.insert(at, random.Below(400), random.Pick(Texts).front());
        return Concat("an insertion at ", at);
    }
    // 37 and 38 take out up to 39 bytes, perhaps none, while 39 drops everything from here on.
    bytes.erase(at, kind < 39 ? random.Below(40) : std::string::npos);
    return Concat("a cut at ", at);
}

}  // namespace lettrova::soak
