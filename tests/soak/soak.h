// The soak tool's trials, and what they share. docs/testing.md says how to run them.
#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/text.h"
#include "support/test_home.h"

namespace lettrova::soak {

// The same seed gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : engine_() % limit; }
    bool OneIn(std::size_t chances) { return Below(chances) == 0; }
    const auto& Pick(const auto& choices) { return std::data(choices)[Below(std::size(choices))]; }

private:
    std::mt19937_64 engine_;
};

// One try at breaking one subject, in a home of its own.
struct Round {
    std::string subject;  // a program, a file or a job
    Random random;
    std::map<std::string, long>& figures;  // summed over the rounds, and printed at the end
    test::TestHome home{};
    std::string story{};  // what has been done so far, for the report of a fault
};

template <typename... Parts>
void Expect(bool condition, const Parts&... fault) {
    if (!condition)
        throw std::runtime_error(Concat(fault...));
}

// Each trial names its subjects, and plays a round on one of them. A fault throws.
std::vector<std::string> ProgramNames();
void TypeRandomKeys(Round& round);

std::vector<std::string> ScriptedProgramNames();
void RunRandomScript(Round& round);

std::vector<std::string> FileNames();
void DamageFile(Round& round);

std::vector<std::string> LineRoles();
void GarbleLine(Round& round);

std::vector<std::string> JobNames();
void KillJob(Round& round);

// The same jobs, and a transfer that receives.
std::vector<std::string> DiskJobNames();
void FillDisk(Round& round);
void FillDiskWhileReceiving(Round& round);

bool NamesAFullDisk(const std::string& text);

}  // namespace lettrova::soak
