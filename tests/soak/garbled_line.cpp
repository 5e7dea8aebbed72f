// Plays the far end of a file transfer, and garbles what it says.
#include <numeric>
#include <thread>

#include "soak/furniture.h"
#include "soak/mutation.h"
#include "soak/random_keys.h"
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

// A device that answers what it is sent with nothing, with garbage or with far more than was
// asked for. The ink-jet's own answer is "B" once a label is printed.
class Device {
public:
    enum class Manner { Silent, Garbled, Flooding, Proper };

    Device(Round& round, Manner manner, std::string_view port)
        : line_(round.home, port), manner_(manner), random_(round.random.Below(1'000'000)) {
        round.story += Concat("a device that answers in manner ", static_cast<int>(manner), "; ");
    }
    ~Device() {
        answering_.request_stop();
        answering_.join();
    }

    void Start(std::map<std::string, long>& figures) {
        answering_ = std::jthread([this, &figures](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                if (!line_.ReadSome(20).empty())
                    figures["bytes from the device"] += Answer();
            }
        });
    }

private:
    // A pseudo-terminal takes a few kilobytes that nobody reads before a write waits.
    static constexpr std::size_t MostUnread = 3000;

    std::size_t Answer() {
        std::string answer;
        switch (manner_) {
            case Manner::Silent: break;
            case Manner::Proper: answer = "B"; break;
            case Manner::Garbled:
                answer = "OK\r\n";
                while (random_.OneIn(2))
                    Mutate(answer, random_);
                break;
            case Manner::Flooding: answer = std::string(200, 'B') + "\r\nOK\r\nbusy"; break;
        }
        answer.resize(std::min(answer.size(), MostUnread - std::min(MostUnread, sent_)));
        line_.Write(answer);
        sent_ += answer.size();
        return answer.size();
    }

    const test::FarEnd line_;
    const Manner manner_;
    Random random_;
    std::size_t sent_ = 0;
    std::jthread answering_;
};

Device::Manner AnyManner(Random& random) {
    using enum Device::Manner;
    return random.Pick(std::array{Silent, Garbled, Flooding, Proper});
}

constexpr int BurstsAfterwards = 20;

void TypeOn(Sitting& sitting, Random& random) {
    for (int burst = 0; burst < BurstsAfterwards && sitting.TypeBlindly(RandomKeys(random));)
        ++burst;
}

// The dialer sends its commands to a modem on COM1, which answers as it likes.
void PlayModem(Round& round) {
    Random& random = round.random;
    Furnish(round.home, SampleList::Members, random);
    Device modem(round, AnyManner(random), "COM1");
    Sitting sitting(round, {"qz-maint"});
    modem.Start(round.figures);
    for (auto calls = 1 + random.Below(3); calls > 0; --calls)
        sitting.TypeBlindly("{Down}{Alt-P}{Enter} ");
    TypeOn(sitting, random);
    sitting.Finish();
}

// Labels go one at a time to an ink-jet on COM1, which says when each is done.
void PlayInkJet(Round& round) {
    Random& random = round.random;
    Furnish(round.home, SampleList::Members, random);
    round.home.Set("printers", "slot1", "25 COM1");
    Device inkJet(round, AnyManner(random), "COM1");
    Sitting sitting(round, {"qz-maint"});
    inkJet.Start(round.figures);
    sitting.TypeBlindly("{Home}");
    for (auto labels = 1 + random.Below(6); labels > 0; --labels)
        sitting.TypeBlindly("{F5}{Enter}{Down}");
    TypeOn(sitting, random);
    sitting.Finish();
}

}  // namespace

// A sender that plays its part straight, to a receiver whose disk fills up. Each file must come
// whole or not at all, and a missing one must be put down to the disk.
void FillDiskWhileReceiving(Round& round) {
    Random& random = round.random;
    const std::size_t writes = random.Below(std::size_t{2} << random.Below(6));
    round.story += Concat("room for ", writes, " writes; ");
    std::map<std::string, std::string> sent;
    std::vector<std::string> lines;
    for (const char* name : {"ONE.TXT", "TWO.TXT", "THREE.TXT"}) {
        const std::string block(1 + random.Below(2000), name[1]);
        sent[name] = block;
        lines.insert(lines.end(), {Nak, Packet(name), Nak, Packet(std::to_string(block.size())),
                                   Nak, block, Nak, Packet(SumOf(block)), Nak, Packet("0")});
    }
    lines.insert(lines.end(), {Nak, Packet("")});

    const test::FarEnd line(round.home, "COM1");
    Sitting sitting(round, {"qz-link", "", {{"LETTROVA_TEST_WRITES", Concat(writes)}}});
    sitting.Type("{F4}{Ctrl-Y}A:\\{Enter}{F3}");
    std::string shown;
    for (const std::string& bytes : lines) {
        while (!line.ReadSome(2).empty()) {
        }
        line.Write(bytes);
        sitting.Type("");
        shown = sitting.Screen().Picture();
        if (sitting.Screen().Shows("Message No") || NamesAFullDisk(shown) ||
            sitting.Screen().Shows("F2Send"))
            break;
    }
    Outcome outcome = sitting.Finish();
    outcome.errors += shown;

    bool whole = true;
    for (const auto& [name, contents] : sent) {
        const std::string path = Concat("A/", name);
        whole &= round.home.Exists(path);
        Expect(!round.home.Exists(path) || round.home.Read(path) == contents, name,
               " has come only in part");
    }
    Expect(whole || NamesAFullDisk(outcome.errors),
           "files are missing, and there is no word of the full disk\n", outcome.errors);
    ++round.figures[whole ? "transfers received whole" : "full disks in receive"];
}

std::vector<std::string> LineRoles() {
    return {"receiving", "sending", "modem", "ink-jet"};
}

void GarbleLine(Round& round) {
    if (round.subject == "modem")
        return PlayModem(round);
    if (round.subject == "ink-jet")
        return PlayInkJet(round);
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
