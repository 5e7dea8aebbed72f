// Plays the far end of a file transfer, and garbles what it says.
#include <numeric>

#include "soak/mutation.h"
#include "soak/watched_run.h"
#include "support/serial_cable.h"

namespace lettrova::soak {

namespace {

const std::string Ack = "\x04";
const std::string Nak = "\x03";

constexpr const char* Names[] = {"DATA.BIN",   "DATA.BIN", "X",  "..\\C\\X",
                                 "C:QX-DIR.3", "*.*",      "PRN"};

std::string SumOf(const std::string& bytes) {
    return std::to_string(std::accumulate(bytes.begin(), bytes.end(), 0) & 255);
}

std::string Packet(const std::string& text) {
    return static_cast<char>(text.size()) + text + static_cast<char>(std::stoi(SumOf(text)));
}

// Some packets are garbled before their sum is made, and so pass its check.
std::vector<std::string> SendersLines(Random& random) {
    std::vector<std::string> lines;
    const auto say = [&](std::string text) {
        if (random.OneIn(10))
            Mutate(text, random);
        lines.insert(lines.end(), {Nak, Packet(text)});
    };
    for (int file = 0; file < 3; ++file) {
        const std::string block(1 + random.Below(2000), 'x');
        say(random.Pick(Names));
        say(std::to_string(block.size()));
        lines.insert(lines.end(), {Nak, block});
        say(SumOf(block));
        say("0");
    }
    say("");
    return lines;
}

}  // namespace

std::vector<std::string> LineRoles() {
    return {"receiving", "sending"};
}

void GarbleLine(Round& round) {
    Random& random = round.random;
    const bool receiving = round.subject == "receiving";
    round.home.Write("A/DATA.BIN", "abc");
    const test::FarEnd line(round.home, "COM1");

    Sitting sitting(round, {"qz-link"});
    sitting.Type("{F4}{Ctrl-Y}A:\\{Enter}");
    const std::string directory = round.home.Read("QX-DIR.3");
    sitting.Type(receiving ? "{F3}" : "{F2}n");
    for (std::string bytes : receiving ? SendersLines(random) : std::vector(24, Ack)) {
        while (random.OneIn(8))
            round.story += Mutate(bytes, random) + "; ";
        while (!line.ReadSome(2).empty()) {
        }
        line.Write(bytes);
        round.figures["bytes"] += std::ssize(bytes);
        sitting.Type("");
        if (sitting.Screen().Shows("Message No") || sitting.Screen().Shows("F2Send"))
            break;  // nobody reads the line any more
    }
    sitting.Finish();
    Expect(round.home.Read("QX-DIR.3") == directory && !round.home.Exists("C/X"),
           "the far end has written outside the chosen folder");
}

}  // namespace lettrova::soak
