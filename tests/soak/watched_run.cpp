/*
 * Starts programs in a round's home and turns hangs, crashes and odd exit statuses into
 * exceptions. Command builds the call for both ways of running: RunAlone and RunAndKill go through
 * RunFor and the timeout tool, while a Sitting holds a terminal and sends one key at a time. Judge
 * reads the error file that the shell fills, so it belongs after the end of the run. Starts and
 * keys are added to the round's story as they happen, for the report of a fault.
 */
#include "soak/watched_run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>

namespace lettrova::soak {

namespace {

using namespace std::chrono_literals;
using Activity = test::Terminal::Activity;

constexpr std::chrono::seconds Patience = 60s;  // beyond which a program has hung
// The status is 137, as timeout returns it after sending KILL.
constexpr int KilledStatus = 128 + SIGKILL;
constexpr std::string_view ErrorFile = "./errors.txt";
constexpr std::string_view ScriptFile = "./script.txt";

// Standard error goes to a file, since a long report would scroll off the screen. The limit on a
// file's size keeps a runaway printout from filling the real disk. Without a terminal only the
// label converter may start with no script.
test::RunOptions Command(Round& round, const Launch& launch, std::vector<std::string> prefix = {},
                         bool attended = true) {
    // The first argument after the shell's text becomes $0, here the error file, and the rest
    // become "$@", the command. With exec the program takes the shell's place, so a signal meant
    // for it does not stop at the shell.
    test::RunOptions options{
        {"-c", R"(ulimit -f 400000; exec "$@" 2>"$0")", round.home.Path(ErrorFile)},
        launch.environment,
        "sh"};
    // Inserting keeps values that are already there, so the launch can override these defaults.
    options.environment.insert({{"LETTROVA_TEST_SPEED", "100000"},
                                {"LETTROVA_TEST_CLOCK", "830000000"},
                                {"ASAN_OPTIONS", "handle_abort=1:detect_leaks=0"},
                                {"UBSAN_OPTIONS", "print_stacktrace=1"}});
    std::vector<std::string>& arguments = options.arguments;
    arguments.insert(arguments.end(), prefix.begin(), prefix.end());
    arguments.insert(arguments.end(), {test::BuiltProgram("lettrova"), launch.program});
    // An unattended launch without a script, such as Maintenance in ExpectRecovery, is given an
    // empty script file.
    if (!launch.script.empty() || (!attended && launch.program != "qz-lbcnv")) {
        round.home.Write(ScriptFile, launch.script);
        arguments.insert(arguments.end(), {"--script", round.home.Path(ScriptFile)});
    }
    round.story += Concat(" [", launch.program, launch.script.empty() ? "] " : " by script] ");
    return options;
}

Outcome Judge(const Round& round, int status) {
    // The shell empties this file at each start, so it holds the errors of the last run alone.
    const std::string errors = round.home.Read(ErrorFile);
    for (std::string_view sign : {"Sanitizer", "runtime error:", "ended abnormally",
                                  "Run-time error 200", "Run-time error 203", "Run-time error 255"})
        Expect(errors.find(sign) == std::string::npos, errors);
    // A status of 1 is allowed here, and callers that need 0 check for it themselves.
    Expect(status == 0 || status == 1, "the exit status is ", status, '\n', errors);
    return {status, errors};
}

int RunFor(Round& round, const Launch& launch, std::chrono::duration<double> lifetime) {
    // to_string writes six decimals, enough for microseconds: 1500 of them become "0.001500".
    const test::RunOptions command =
        Command(round, launch, {"timeout", "-s", "KILL", std::to_string(lifetime.count())}, false);
    const int status = RunUnattended(round.home, command).status;
    AwaitFreeHome(round.home);
    return status;
}

}  // namespace

void AwaitFreeHome(const test::TestHome& home) {
    const int folder = open(home.Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Blocks while another process holds a lock on the folder, and the close gives the lock up
    // again. RunFor waits here so that its callers find the home free.
    flock(folder, LOCK_EX);
    close(folder);
}

Outcome RunAlone(Round& round, const Launch& launch) {
    const int status = RunFor(round, launch, Patience);
    // Patience was the limit given to timeout, so a killed program is one that did not end in 60
    // seconds.
    Expect(status != KilledStatus, "it hangs");
    return Judge(round, status);
}

bool RunAndKill(Round& round, const Launch& launch, std::chrono::microseconds lifetime) {
    const int status = RunFor(round, launch, lifetime);
    // A program that ended before its time is judged like any other, and false tells the caller
    // that the kill came too late.
    if (status != KilledStatus)
        Judge(round, status);
    return status == KilledStatus;
}

Sitting::Sitting(Round& round, const Launch& launch)
    : round_(round), terminal_(round.home, Command(round, launch)), timeToWork_(Patience) {}

bool Sitting::Settle() {
    // True means that a program whose name starts with "qz-" will take a key, false that the run
    // has ended. Anything else is tried again until the deadline.
    for (const auto deadline = std::chrono::steady_clock::now() + Patience;;) {
        const Activity activity = terminal_.Settle(timeToWork_);
        if (activity == Activity::Ended)
            return false;
        if (activity != Activity::IgnoringKeys && terminal_.RunningProgram().starts_with("qz-"))
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("it takes no keys\n" + terminal_.Picture());
    }
}

bool Sitting::Type(std::string_view keys, const std::function<bool()>& goOn) {
    bool running = Settle();
    while (running && !keys.empty() && (!goOn || goOn())) {
        // Splits "{F2}ab" into "{F2}", "a" and "b". An opening brace must have its closing one.
        const std::string_view key = keys.substr(0, keys[0] == '{' ? keys.find('}') + 1 : 1);
        keys.remove_prefix(key.size());
        ++round_.figures["keys into " + terminal_.RunningProgram()];
        // The key is noted before it is sent, so the story ends with the one that caused the
        // trouble.
        round_.story += key;
        terminal_.Send(key);
        running = Settle();
    }
    return running;
}

bool Sitting::TypeBlindly(std::string_view keys) {
    // Each wait for the terminal now gets 5 seconds instead of 60, as random keys often lead
    // nowhere; the deadline in Settle stays as it is.
    const ScopedValue brief(timeToWork_, 5s);
    return Type(keys);
}

Outcome Sitting::Finish() {
    // Empty keys type nothing and just tell whether the program still runs. If so it is asked to
    // end, and even then its status must be 0 or 1.
    if (TypeBlindly(""))
        terminal_.Kill(SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (terminal_.Settle(1s) != Activity::Ended) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("it does not end when asked to\n" + terminal_.Picture());
    }
    return Judge(round_, terminal_.WaitForExit());
}

}  // namespace lettrova::soak
