/*
 * Builds command lines for the programs in the build tree and runs them with no terminal.
 * RunScript writes the script into the home and calls RunUnattended, which calls RunCommand; that
 * forks, the child goes through Execute, and the parent collects the status with AwaitProcess. The
 * three standard streams are files in memory, so a child can write at length before the parent
 * reads and neither blocks the other.
 */
#include "support/program_run.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>

#include "console/text.h"
#include "platform/launch.h"
#include "support/process.h"

namespace lettrova::test {

namespace {

// pwrite leaves the file position at 0, so the child reads its input from the start. Contents
// opens the file anew through /proc and is thus not affected by how far the child has written. The
// descriptor closes on exec, but the copies made by dup2 stay open.
class MemoryFile : Pinned {
public:
    explicit MemoryFile(std::string_view contents = {}) {
        if (!contents.empty() && pwrite(descriptor, contents.data(), contents.size(), 0) < 0)
            std::abort();
    }
    ~MemoryFile() { close(descriptor); }

    std::string Contents() const {
        return ReadHostFile("/proc/self/fd/" + std::to_string(descriptor));
    }

    const int descriptor = memfd_create("stream", MFD_CLOEXEC);
};

}  // namespace

std::string BuiltProgram(std::string_view name) {
    return std::string(LETTROVA_BUILD_FOLDER "/bin/").append(name);
}

std::string BuiltProbe(std::string_view name) {
    return std::string(LETTROVA_BUILD_FOLDER "/probes/").append(name);
}

std::string PrintedOn(const TestHome& home, std::string_view port) {
    // Matches, for example, "  Sunday 12/31/95  9:05 AM  ", with the blanks around it.
    static const std::regex DateAndTime(" +[A-Z][a-z]+day [0-9/]{8} +[ 0-9]{2}:[0-9]{2} [AP]M +");
    return std::regex_replace(home.Read(Concat("ports/", port)), DateAndTime, "");
}

std::vector<std::string> LauncherCommand(const TestHome& home, const RunOptions& options) {
    // env takes the assignments in order, so one from the options can override the speed.
    std::vector<std::string> command = {"env", "LETTROVA_TEST_SPEED=50"};
    for (const auto& [name, value] : options.environment)
        command.push_back(name + '=' + value);
    if (options.executable.empty())
        command.insert(command.end(), {BuiltProgram("lettrova"), "--home", home.Root()});
    else
        command.insert(command.end(),
                       {"LETTROVA_HOME=" + home.Root().string(), options.executable});
    command.insert(command.end(), options.arguments.begin(), options.arguments.end());
    return command;
}

void Execute(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments.front(), arguments.data());
    // Reached just when execvp fails. _exit skips the exit handlers and buffered output inherited
    // from the test.
    _exit(127);
}

int AwaitProcess(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    // SIGKILL, number 9, gives 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

RunResult RunCommand(const std::vector<std::string>& command, std::string_view input) {
    const MemoryFile in(input);
    const MemoryFile out;
    const MemoryFile errors;
    const pid_t process = fork();
    if (process == 0) {
        dup2(in.descriptor, STDIN_FILENO);
        dup2(out.descriptor, STDOUT_FILENO);
        dup2(errors.descriptor, STDERR_FILENO);
        Execute(command);
    }
    const int status = AwaitProcess(process);
    return {status, out.Contents(), errors.Contents()};
}

RunResult RunUnattended(const TestHome& home, const RunOptions& options, std::string_view input) {
    return RunCommand(LauncherCommand(home, options), input);
}

RunResult RunScript(const TestHome& home, std::string_view script, std::string_view program) {
    home.Write("./script.txt", script);
    RunOptions options{{"--script", home.Path("./script.txt")}};
    if (!program.empty())
        options.arguments.emplace_back(program);
    return RunUnattended(home, options);
}

}  // namespace lettrova::test
