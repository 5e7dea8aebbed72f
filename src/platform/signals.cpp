/*
 * The stop and resize handlers only set flags, which StopRequested and TakeResize read back in
 * ordinary code. Crash signals go through OnCrash, which gives the terminal back before the
 * process dies. Sleep ties the stop flag to waiting, so that a stop request cuts the wait short.
 */
#include "platform/signals.h"

#include <algorithm>
#include <csignal>

#include "platform/program.h"
#include "platform/terminal.h"

namespace lettrova {

namespace {

constexpr int StopSignals[] = {SIGHUP, SIGINT, SIGTERM};

volatile std::sig_atomic_t Stopping = 0;
volatile std::sig_atomic_t Resized = 0;

void OnCrash(int signal) {
    host::ReleaseTerminal();
    // SA_RESETHAND has already restored the default action, so this second delivery ends the
    // process by the same signal.
    std::raise(signal);
}

void Handle(int signal, void (*handler)(int), int flags = 0) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

bool HasDefaultAction(int signal) {
    struct sigaction action {};
    return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_DFL;
}

}  // namespace

bool StopRequested() {
    return Stopping != 0;
}

void host::InstallSignalHandlers() {
    // A signal that nohup ignores stays ignored, and a sanitizer keeps the handlers it has set.
    for (int signal : StopSignals) {
        if (HasDefaultAction(signal))
            Handle(signal, [](int) { Stopping = 1; });
    }
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT}) {
        if (HasDefaultAction(signal))
            Handle(signal, OnCrash, SA_RESETHAND);
    }
    Handle(
        SIGWINCH, [](int) { Resized = 1; }, SA_RESTART);
    Handle(SIGPIPE, SIG_IGN);
    Handle(SIGXFSZ, SIG_IGN);
}

void host::RequestStop() {
    Stopping = 1;
}

void host::InterruptProcessGroup() {
    // The flag is set directly because SIGINT may be ignored here, and then kill alone would not
    // stop this program.
    RequestStop();
    kill(0, SIGINT);
}

bool host::TakeResize() {
    const bool resized = Resized != 0;
    Resized = 0;
    return resized;
}

void host::Sleep(std::span<pollfd> descriptors, Milliseconds timeout) {
    // Held back between the test and the sleep, so that none can slip in unnoticed.
    sigset_t held;
    sigset_t usual;
    sigemptyset(&held);
    for (int signal : StopSignals)
        sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &usual);

    // A stop noted before the block gives a zero timeout. A wait of 1500 ms becomes 1 s and
    // 500,000,000 ns.
    const long milliseconds = StopRequested() ? 0 : std::max<long>(timeout.count(), 0);
    const timespec limit{milliseconds / 1000, milliseconds % 1000 * 1'000'000};
    // ppoll restores the usual mask in one step with going to sleep, so a stop signal held until
    // now interrupts it at once.
    ppoll(descriptors.data(), descriptors.size(), &limit, &usual);
    sigprocmask(SIG_SETMASK, &usual, nullptr);
}

}  // namespace lettrova
