#include "launcher/launcher.h"

#include <cstring>
#include <functional>
#include <iostream>
#include <vector>

#include "datastore/directory_records.h"
#include "datastore/hand_off.h"
#include "datastore/home_settings.h"
#include "launcher/command_line.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/launch.h"
#include "platform/program.h"

namespace lettrova::launcher {

namespace {

// A directory that cannot be read is left for the programs to report.
void ChangeDirectoryHeader(const std::function<void(DirectoryHeader&)>& change) {
    File file;
    DirectoryHeader header;
    if (Failed(file.Open(DirectoryFileName, OpenMode::Update)) ||
        Failed(file.ReadRecord(0, header)))
        return;
    const DirectoryHeader before = header;
    change(header);
    if (std::memcmp(&header, &before, sizeof header) != 0)
        Require(file.WriteRecord(0, header), DirectoryFileName);
}

// Starts the active script from its beginning, or calls off whatever is left of one.
void SetBatchActive(bool active) {
    ChangeDirectoryHeader([=](DirectoryHeader& header) {
        if (!active && !header.batchActive)
            return;
        header.batchActive = active;
        header.secondBatchFlag = false;
        header.batchResumeLine = 0;
        header.menuResumeLine = 0;
    });
}

// What the menu does first, for a run that starts elsewhere. False when a setting makes no sense.
bool ApplySettings(LaunchSession& session) {
    std::vector<RefusedSetting> refused;
    ChangeDirectoryHeader([&](DirectoryHeader& header) { refused = ApplyHomeSettings(header); });
    for (const RefusedSetting& setting : refused)
        session.Report(ToUtf8(setting.Text()) + " in settings.ini is not understood");
    return refused.empty();
}

// Follows the hand-offs. False when any program failed.
bool RunPrograms(LaunchSession& session, const std::optional<std::string>& first) {
    const std::string menu = *ExecutableName(MenuProgram);
    bool allWell = true;
    TakeNextProgram();  // whatever an earlier run left

    for (std::string program = first.value_or(menu);;) {
        const bool succeeded = session.Run(program);
        const std::optional<std::string> next = TakeNextProgram();
        allWell &= succeeded;
        if (StopRequested())
            session.Report("stopped by a signal or a hang-up");
        // No step of a script may build on one that has failed.
        if (StopRequested() || (!succeeded && !HasTerminal()))
            return false;
        if (!succeeded)
            SetBatchActive(false);
        if (!next && program == menu)
            return allWell;

        const std::optional<std::string> known = ExecutableName(next.value_or(menu));
        program = known && LaunchSession::HasProgram(*known) ? *known : menu;
        if (program != known) {
            session.Report(ToUtf8(*next) + " is not one of the installed programs");
            SetBatchActive(false);
            allWell = false;
            if (HasTerminal())
                WriteNextProgramSlot(*next);  // for the menu to tell the operator
        }
        if (program == menu && first && first != menu)
            return allWell;
    }
}

// Without a terminal only a script can answer a program, but the label converter, which reads its
// answers line by line.
void CheckSomethingAnswers(const CommandLine& command) {
    if (!command.script && command.program != ExecutableName(LabelConverterProgram) &&
        !TerminalPresent())
        throw UsageError("a run without a terminal needs --script FILE");
}

bool RunSuite(const CommandLine& command) {
    CheckSomethingAnswers(command);
    const std::string script = command.script ? ReadHostFile(*command.script) : "";
    const HomeKind kind = command.demo ? HomeKind::Demo : HomeKind::Own;
    LaunchSession session(command.home.value_or(DefaultHome(kind)), kind);

    const bool skipsMenu = command.program && command.program != ExecutableName(MenuProgram);
    if (skipsMenu && !ApplySettings(session))
        return false;
    if (command.script)
        Require(WriteWholeFile(ScriptFileName, FromUtf8(script).value_or(script)), ScriptFileName);
    SetBatchActive(command.script.has_value());
    const bool allWell = RunPrograms(session, command.program);
    SetBatchActive(false);
    return allWell;
}

}  // namespace

ExitStatus Launch(std::span<const std::string> arguments) {
    try {
        const CommandLine command = ParseCommandLine(arguments);
        if (command.help)
            std::cout << HelpText();
        else if (command.version)
            std::cout << "lettrova " LETTROVA_VERSION "\n";
        else if (!RunSuite(command))
            return ExitStatus::Failure;
        return ExitStatus::Success;
    } catch (const UsageError& error) {
        std::cerr << "lettrova: " << error.what() << " (see lettrova --help)\n";
        return ExitStatus::Usage;
    } catch (const std::exception& error) {
        std::cerr << "lettrova: " << error.what() << '\n';
        return ExitStatus::Failure;
    }
}

}  // namespace lettrova::launcher
