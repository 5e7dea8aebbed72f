// The life of one program: its start, its ways of ending, and the hand-off to the next.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace lettrova {

enum class ExitStatus { Success = 0, Failure = 1, Usage = 2 };

// The whole of every main(). Enters the home, runs `body`, catches a halt or a run-time error, runs
// the exit procedures and puts the terminal back. `fileName` is the program's DOS name, such as
// "QZ-MAINT.EXE". The result is the process's exit status.
int RunProgram(int argc, char** argv, std::string_view fileName, const std::function<void()>& body);

const std::string& ProgramPath();  // C:\LETTROV\QZ-MAINT.EXE
const std::vector<std::string>& ProgramParameters();

// A variable of the DOS environment, such as PATH. The host's environment is not visible.
std::optional<std::string> DosEnvironment(std::string_view name);

// Exit procedures run once, last added first, however the program ends. One that halts or raises
// an error does not keep the others from running.
void AddExitProcedure(std::function<void()> procedure);

// Unwinds to RunProgram.
[[noreturn]] void Halt(ExitStatus status = ExitStatus::Success);

// A step failed or was refused: the program goes on, but its exit status will be Failure.
void NoteFailure();

// An error that the program cannot handle. Any other exception that reaches RunProgram is turned
// into one.
class RuntimeError : public std::runtime_error {
public:
    // Codes below 200 are DosError values.
    enum Code { DivisionByZero = 200, OutOfRange = 201, OutOfMemory = 203, Internal = 255 };

    RuntimeError(int code, const std::string& what, std::uint32_t address)
        : std::runtime_error(what), code(code), address(address) {}

    int code;
    std::uint32_t address;  // where it was raised, counted from the start of the executable
};

[[noreturn]] void RaiseRuntimeError(int code, std::string_view what);

struct ErrorHooks {
    // Called before the stack unwinds, while the program's state is still that of the failure.
    std::function<void()> raised;
    // Tells the operator, after the other exit procedures. One line also goes to stderr.
    std::function<void(const RuntimeError&)> report;
};
inline ErrorHooks RuntimeErrorHooks;

// False under cron or in a pipe: nothing is drawn and no key will ever come.
bool HasTerminal();

// What HasTerminal will say, before the terminal is taken over.
bool TerminalPresent();

// Writes one line to standard error when there is no terminal; otherwise does nothing.
void LogUnattended(std::string_view line);

// Writes one line to standard error, where it can be read once the screen has been put back.
void LeaveLastWords(std::string_view line);

// For a program that asks line by line, when there is no terminal.
void WriteStandardOutput(std::string_view text);
std::optional<std::string> ReadStandardInput();  // one line

// A hang-up or SIGTERM has arrived. From then on a key is always waiting and reading it halts, so
// a job that looks for keys between records ends at a record boundary.
bool StopRequested();

// The next-program slot: the row behind the screen, which outlives the program.
inline constexpr std::size_t NextProgramSlotSize = 40;
void WriteNextProgramSlot(std::string_view programFileName);
DosError StoreNextProgramSlot(std::string_view programFileName);

}  // namespace lettrova
