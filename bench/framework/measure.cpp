/*
 * Runs work in a forked child, timing it while a thread samples the memory of the child and its
 * descendants. Measure and RunCommand share Start, which forks, and Succeeds, which waits. An
 * exception cannot cross from child to parent, so the child prints it and exits with 1, and the
 * parent throws one of its own. Measurements may nest, since a child can fork again.
 */
#include "framework/measure.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "bench.h"
#include "console/text.h"
#include "platform/scope.h"

namespace lettrova::bench {

namespace {

constexpr std::chrono::milliseconds SamplingInterval(20);

// Of a process or any of its descendants.
long LargestHeapKiB(pid_t process) {
    // The result stays 0 when the process has already gone and its files cannot be opened. It is
    // the largest single process, not the sum: 3,000 and 5,000 KiB give 5,000.
    long largest = 0;
    std::ifstream status(Concat("/proc/", process, "/status"));
    for (std::string word; status >> word;) {
        if (word == "RssAnon:")
            status >> largest;
    }
    std::ifstream children(Concat("/proc/", process, "/task/", process, "/children"));
    for (pid_t child = 0; children >> child;)
        largest = std::max(largest, LargestHeapKiB(child));
    return largest;
}

pid_t Start(const std::function<void()>& work) {
    // Output still in the buffers would be copied by fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    Expect(child >= 0, "cannot start a process");
    if (child > 0)
        return child;
    try {
        work();
        std::fflush(nullptr);
        // _exit keeps the child from running the parent's exit handlers and static destructors. It
        // does not flush either, hence the call before it.
        _exit(0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
    } catch (...) {
        // A halt, whose reason has been given.
    }
    _exit(1);
}

bool Succeeds(pid_t child) {
    int status = 0;
    // A status of 0 means exit code 0; death by a signal gives another value.
    return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Measurement Measure(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = Start(work);
    // Needs no lock: only the sampler writes it, and it is read after the join.
    long peakKiB = 0;
    std::atomic<bool> ended = false;
    std::thread sampler([&] {
        for (; !ended; std::this_thread::sleep_for(SamplingInterval))
            peakKiB = std::max(peakKiB, LargestHeapKiB(child));
    });
    const bool succeeded = Succeeds(child);
    // Taken before the join, which may wait for the sampler to finish a sleep.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    ended = true;
    sampler.join();
    // Must follow the join, since destroying a thread that is still joinable ends the program.
    Expect(succeeded, "a step has failed");
    return {elapsed.count(), static_cast<double>(peakKiB) / 1024};
}

// The programs report on standard error how each script ended, which is no result: what a command
// says there is shown only when it fails.
void RunCommand(const std::vector<std::string>& command) {
    std::FILE* const said = std::tmpfile();
    Expect(said != nullptr, "cannot make a temporary file");
    const ScopeExit close([said] { std::fclose(said); });
    const pid_t child = Start([&command, said] {
        std::vector<char*> arguments;
        for (const std::string& word : command)
            arguments.push_back(const_cast<char*>(word.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        arguments.push_back(nullptr);
        if (std::freopen("/dev/null", "r", stdin) != nullptr &&
            dup2(fileno(said), STDERR_FILENO) == STDERR_FILENO)
            execvp(arguments.front(), arguments.data());
        // Reached only when a redirection or execvp has failed, because a successful execvp does
        // not return.
        Expect(false, "cannot start " + command.front());
    });
    if (Succeeds(child))
        return;
    // The child's writes moved the file position that both processes share.
    std::rewind(said);
    for (int c = std::getc(said); c != EOF; c = std::getc(said))
        std::fputc(c, stderr);
    Expect(false, command.front() + " has failed");
}

}  // namespace lettrova::bench
