/*
 * Plays the chosen trials round by round and prints, for each fault, a command that plays it
 * again. A trial reports a fault by throwing; RunTrial catches it, keeps the home and goes on with
 * the next seed. The exit status is 0 without faults, 1 when a round found one, and 2 when the
 * tool itself gives up, as on bad arguments. A signal merely sets a flag that is read between
 * rounds, so the round under way is finished and the figures still appear.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>

#include "soak/soak.h"

namespace lettrova::soak {

namespace {

namespace fs = std::filesystem;

// One row of the table below: subjects lists the names to choose from, and play runs one round and
// throws on a fault.
struct Trial {
    std::string_view name;
    std::vector<std::string> (*subjects)();
    void (*play)(Round&);
    int shortRounds;
    int longRounds;
};

constexpr Trial Trials[] = {
    {"keys", ProgramNames, TypeRandomKeys, 5, 5000},
    {"scripts", ScriptedProgramNames, RunRandomScript, 6, 3000},
    {"files", FileNames, DamageFile, 12, 5000},
    {"line", LineRoles, GarbleLine, 6, 500},
    {"kills", JobNames, KillJob, 5, 400},
    {"disk", DiskJobNames, FillDisk, 5, 400},
};

// A handler may portably write little else than this type.
volatile std::sig_atomic_t Interrupted = 0;

struct Options {
    std::uint64_t seed = 1;
    bool isLong = false;
    std::optional<int> rounds;
    std::string trial;    // all of them if empty
    std::string subject;  // a name, or else a part of several
};

// An unknown option, or one that lacks its value, is taken as a trial or subject name and fails
// there: "soak --seed" ends in the usage text, and "soak keys --seed" finds no such subject.
// Numbers that cannot be read make stoull or stoi throw, which main reports.
Options ParseOptions(std::span<const std::string> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        const bool hasValue = next != arguments.end();
        if (argument == "--long")
            options.isLong = true;
        else if (argument == "--seed" && hasValue)
            options.seed = std::stoull(*next++);
        else if (argument == "--rounds" && hasValue)
            options.rounds = std::stoi(*next++);
        else if (options.trial.empty())
            options.trial = argument;
        else
            options.subject = argument;
    }
    Expect(options.trial.empty() || std::ranges::count(Trials, options.trial, &Trial::name) == 1,
           "usage: soak [--seed N] [--long | --rounds N] [TRIAL [SUBJECT]]\n"
           "The trials are keys, scripts, files, line, kills and disk.");
    return options;
}

// After this the home no longer exists under the path that the round knows, so it must be the last
// use of it.
fs::path KeepHome(const Round& round) {
    const fs::path kept = round.home.Root().string() + "-kept";
    fs::rename(round.home.Root(), kept);
    return kept;
}

// False when a round found a fault. Each round has the next subject and the next seed.
bool RunTrial(const Trial& trial, const Options& options) {
    std::vector<std::string> subjects = trial.subjects();
    // A full name wins over a part: "qz-main" is also found in "qz-maint", and without this step
    // both would stay. "qz-ps3" is no full name and keeps qz-ps3541 and qz-ps3602. An empty
    // subject is part of each name and keeps them all.
    if (std::ranges::count(subjects, options.subject) != 0)
        subjects = {options.subject};
    std::erase_if(subjects, [&](const std::string& subject) {
        return subject.find(options.subject) == std::string::npos;
    });
    Expect(!subjects.empty(), trial.name, " has no subject ", options.subject);

    std::map<std::string, long> figures;
    const int rounds =
        options.rounds.value_or(options.isLong ? trial.longRounds : trial.shortRounds);
    // The seed also picks the subject. With 13 programs, seed 1 takes the one at index 1,
    // qz-maint, and seed 13 the one at index 0, qz-main, so the order of the names decides what a
    // bare seed plays.
    for (std::uint64_t seed = options.seed; seed < options.seed + rounds && !Interrupted; ++seed) {
        Round round{subjects[seed % subjects.size()], Random(seed), figures};
        ++figures["rounds"];
        try {
            trial.play(round);
        } catch (const std::exception& fault) {
            ++figures["faults"];
            // The command names the subject in full, which leaves one in the list. Any seed modulo
            // 1 is 0, so the same subject meets the same random numbers again.
            std::cout << "FAULT in: soak --seed " << seed << " --rounds 1 " << trial.name << ' '
                      << round.subject << '\n'
                      << fault.what() << "\nafter: " << round.story
                      << "\nhome: " << KeepHome(round).string() << '\n'
                      << std::endl;
        }
    }
    // Looking the count up also creates it, so a trial without faults prints "faults: 0".
    const bool sound = figures["faults"] == 0;
    for (const auto& [what, count] : figures)
        std::cout << trial.name << ": " << what << ": " << count << std::endl;
    return sound;
}

}  // namespace

}  // namespace lettrova::soak

int main(int argc, char** argv) {
    using namespace lettrova::soak;
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { Interrupted = 1; });
    try {
        const Options options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
        bool sound = true;
        // The results are joined with &=, which does not skip the call, so a fault in one trial
        // does not keep the next from running.
        for (const Trial& trial : Trials) {
            if (options.trial.empty() || options.trial == trial.name)
                sound &= RunTrial(trial, options);
        }
        return sound ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "soak: " << error.what() << '\n';
        return 2;
    }
}
