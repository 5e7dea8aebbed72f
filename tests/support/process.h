// What the two ways of running a program share.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/program_run.h"

namespace lettrova::test {

// `lettrova` in the home, with shortened pauses.
std::vector<std::string> LauncherCommand(const TestHome& home, const RunOptions& options);

// In a child process.
[[noreturn]] void Execute(const std::vector<std::string>& command);

// The exit status, or 128 + n for signal n.
int AwaitProcess(pid_t process);

}  // namespace lettrova::test
