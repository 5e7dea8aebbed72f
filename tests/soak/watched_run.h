// Runs of the built programs in which a crash, a sanitizer's report, a hang or an internal error
// throws.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "soak/soak.h"
#include "support/program_run.h"

namespace lettrova::soak {

struct Launch {
    std::string program;
    std::string script = {};
    std::map<std::string, std::string> environment = {};
};

struct Outcome {
    int status = 0;
    std::string errors;
};

// With no terminal, to its end.
Outcome RunAlone(Round& round, const Launch& launch);

// With no terminal. False when it ended before SIGKILL came.
bool RunAndKill(Round& round, const Launch& launch, std::chrono::microseconds lifetime);

// The programs hold the home's lock until the last of them has gone.
void AwaitFreeHome(const test::TestHome& home);

// On a terminal. A message discards what is typed ahead, so each key waits for its turn.
class Sitting {
public:
    Sitting(Round& round, const Launch& launch);

    // Keys are written as for Terminal::Send. `goOn` is asked before each. False once the run has
    // ended.
    bool Type(std::string_view keys, const std::function<bool()>& goOn = {});

    // A job that the keys start may be of any length, so it is not waited for as long.
    bool TypeBlindly(std::string_view keys);

    // Asks the run to end, if it has not.
    Outcome Finish();

    test::Terminal& Screen() { return terminal_; }

private:
    bool Settle();

    Round& round_;
    test::Terminal terminal_;
    std::chrono::seconds timeToWork_;  // before a busy program gets the next key all the same
};

}  // namespace lettrova::soak
