#include "platform/program.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <new>

#include "platform/codepage.h"
#include "platform/home.h"
#include "platform/host.h"
#include "platform/launch.h"
#include "platform/ports.h"
#include "platform/signals.h"
#include "platform/terminal.h"

// The linker's name for the first byte of the executable.
extern "C" const char __executable_start;  // NOLINT(bugprone-reserved-identifier)

namespace lettrova {

namespace {

constexpr std::string_view ProgramDirectory = "C:\\LETTROV";
constexpr std::string_view SlotFile = ".next-program";

struct ProgramHalt {};

struct ProgramState {
    std::string path;
    std::vector<std::string> parameters;
    std::vector<std::function<void()>> exitProcedures;
    ExitStatus status = ExitStatus::Success;
    std::optional<RuntimeError> error;  // the first
    std::string lastWords;
} State;

void Guard(const std::function<void()>& action) {
    const auto note = [](const RuntimeError& error) {
        NoteFailure();
        if (!State.error)
            State.error = error;
    };
    try {
        action();
    } catch (const ProgramHalt&) {
        // Halt has noted the status.
    } catch (const RuntimeError& error) {
        note(error);
    } catch (const std::bad_alloc&) {
        note({RuntimeError::OutOfMemory, "out of memory", 0});
    } catch (const std::exception& error) {
        note({RuntimeError::Internal, error.what(), 0});
    }
}

void RunExitProcedures() {
    while (!State.exitProcedures.empty()) {
        const std::function<void()> procedure = std::move(State.exitProcedures.back());
        State.exitProcedures.pop_back();
        Guard(procedure);
    }
}

void ReportError(const RuntimeError& error) {
    LeaveLastWords("Run-time error " + std::to_string(error.code) + ": " + error.what());
    if (RuntimeErrorHooks.report)
        Guard([&error] { RuntimeErrorHooks.report(error); });
}

// A test can have the disk fill up after some number of writes.
void InstallTestFaults() {
    if (std::optional<long long> writes = host::TestSwitch("LETTROVA_TEST_WRITES")) {
        // A full disk stops files, not what goes out on the printer and serial lines.
        const auto isPort = [](std::string_view path) {
            for (const PortName port :
                 {PortName::Lpt1, PortName::Lpt2, PortName::Lpt3, PortName::Com1, PortName::Com2,
                  PortName::Com3, PortName::Com4, PortName::Prn}) {
                if (path == PortText(port))
                    return true;
            }
            return false;
        };
        FileFaultHook = [left = *writes, isPort](FileCall call, std::string_view path) mutable {
            const bool writing = call == FileCall::Write || call == FileCall::Resize;
            return writing && !isPort(path) && left-- <= 0 ? DosError::DiskFull : DosError::None;
        };
    }
}

}  // namespace

int RunProgram(int argc, char** argv, std::string_view fileName,
               const std::function<void()>& body) {
    State = {};
    State.path = std::string(ProgramDirectory).append("\\").append(fileName);
    State.parameters.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
    host::InstallSignalHandlers();
    EnterHome(DefaultHome(HomeKind::Own));
    InstallTestFaults();
    host::ClaimTerminal();

    Guard(body);
    RunExitProcedures();
    if (State.error)
        ReportError(*State.error);

    host::ReleaseTerminal();
    std::cerr << State.lastWords;
    return static_cast<int>(State.status);
}

const std::string& ProgramPath() {
    return State.path;
}

const std::vector<std::string>& ProgramParameters() {
    return State.parameters;
}

std::optional<std::string> DosEnvironment(std::string_view name) {
    if (name != "PATH")
        return std::nullopt;
    return HomeSetting("dos", "path").value_or(std::string(ProgramDirectory));
}

void AddExitProcedure(std::function<void()> procedure) {
    State.exitProcedures.push_back(std::move(procedure));
}

void Halt(ExitStatus status) {
    if (status != ExitStatus::Success)
        State.status = status;
    throw ProgramHalt();
}

void NoteFailure() {
    State.status = ExitStatus::Failure;
}

[[gnu::noinline]] void RaiseRuntimeError(int code, std::string_view what) {
    if (RuntimeErrorHooks.raised)
        RuntimeErrorHooks.raised();
    const auto address = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) -
                         reinterpret_cast<std::uintptr_t>(&__executable_start);
    throw RuntimeError(code, std::string(what), static_cast<std::uint32_t>(address));
}

void LogUnattended(std::string_view line) {
    if (!HasTerminal())
        LeaveLastWords(line);
}

void LeaveLastWords(std::string_view line) {
    const std::string text = ToUtf8(line) + '\n';
    if (HasTerminal())
        State.lastWords += text;
    else
        std::cerr << text;
}

void WriteStandardOutput(std::string_view text) {
    std::cout << ToUtf8(text) << std::flush;
}

std::optional<std::string> ReadStandardInput() {
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    return FromUtf8(line).value_or(line);
}

void WriteNextProgramSlot(std::string_view programFileName) {
    Require(StoreNextProgramSlot(programFileName), "the next-program slot");
}

DosError StoreNextProgramSlot(std::string_view programFileName) {
    constexpr std::size_t LongestName = 14;
    std::array<char, NextProgramSlotSize> slot{};
    slot[0] = static_cast<char>(programFileName.copy(&slot[1], LongestName));
    return host::ReplaceFile(host::HomePath(SlotFile), AsText(slot));
}

std::optional<std::string> TakeNextProgram() {
    const std::string path = host::HomePath(SlotFile);
    std::string slot;
    const bool filled = !Failed(host::ReadFile(path, slot)) && slot.size() == NextProgramSlotSize;
    std::remove(path.c_str());
    if (!filled)
        return std::nullopt;
    return slot.substr(1, static_cast<unsigned char>(slot.front()));
}

}  // namespace lettrova
