/*
 * Prepares a home folder and runs the suite's programs in it as child processes. A LaunchSession
 * holds the home's lock and the terminal for its whole life, and PrepareHome fills in the shipped
 * files under that lock. Run starts a program, has Listen gather its standard error, and then
 * collects its exit status. Messages build up in errors_, and a crash is handed to the next
 * program through the environment. Failures of the setup are thrown as LaunchError.
 */
#include "platform/launch.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <utility>

#include "platform/home.h"
#include "platform/host.h"
#include "platform/program.h"
#include "platform/signals.h"
#include "platform/terminal.h"

namespace lettrova {

namespace {

namespace fs = std::filesystem;

// They must match the programs, which know their messages, key bars and screens by number.
constexpr std::array<std::string_view, 5> ProgramsOwnFiles = {"QX-ERROR.MSG", "QZ.MNU", "QXSYS.SCR",
                                                              "QXSYSFLD.SCR", "QX.HLP"};

// Not a file in the home, because a full disk is one cause of a crash.
constexpr const char* CrashVariable = "LETTROVA_EARLIER_CRASH";

// The link leads to the running executable itself, however it was called.
fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// Installed, the launcher is in bin and the suite's programs in libexec/lettrova; in the build
// tree, and for the programs themselves, they are side by side.
fs::path SuiteFolder() {
    const fs::path here = ProgramFolder();
    // From /usr/bin this gives /usr/libexec/lettrova. From there it gives
    // /usr/libexec/libexec/lettrova, which does not normally exist, so the program's own folder is
    // used.
    const fs::path installed = here.parent_path() / "libexec/lettrova";
    return fs::is_directory(installed) ? installed : here;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}

void Check(DosError error, const std::string& path) {
    if (Failed(error))
        throw LaunchError(path + ": " + std::string(DescribeDosError(error)));
}

void MakeHomeFolder(const fs::path& home) {
    // The result is true only for a folder made just now, so one that was already there keeps its
    // permissions. A new one is closed to group and others.
    if (fs::create_directories(home))
        fs::permissions(home, fs::perms::owner_all);
}

// The file of that name in any case, or else the name as it is.
fs::path AsSpelled(const fs::path& path) {
    if (fs::exists(path))
        return path;
    // The host may tell "qx.hlp" from "QX.HLP" where DOS does not; without this search the home
    // could get both.
    for (const std::string& entry : host::ListDirectory(path.parent_path())) {
        if (host::DosName(entry) == host::DosName(path.filename().string()))
            return path.parent_path() / entry;
    }
    return path;
}

void CopyMissingFiles(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const std::string& name : host::ListDirectory(from)) {
        const fs::path target = AsSpelled(to / name);
        if (fs::is_directory(from / name)) {
            CopyMissingFiles(from / name, target);
            continue;
        }
        // The status is that of a link itself, so a link counts as present even when its target is
        // gone.
        const bool present = fs::exists(fs::symlink_status(target));
        // A file already in the home belongs to the user and stays, unless it is one that must
        // match the programs.
        if (present && std::ranges::count(ProgramsOwnFiles, host::DosName(name)) == 0)
            continue;
        const std::string contents = ReadHostFile(from / name);
        // Equal files are not written again and so keep their date.
        if (!present || ReadHostFile(target) != contents)
            Check(host::ReplaceFile(target, contents), target);
    }
}

// Collects what a program writes to standard error, until it ends.
void Listen(int descriptor, pid_t program, std::string& errors) {
    bool stopPassedOn = false;
    for (std::array<char, 4096> block{};;) {
        // The exchange lets the signal be sent once, however often the loop comes round.
        if (StopRequested() && !std::exchange(stopPassedOn, true))
            kill(program, SIGTERM);
        pollfd output{descriptor, POLLIN, 0};
        if (!stopPassedOn) {
            host::Sleep({&output, 1}, std::chrono::hours(1));
            // The sleep ended without output, so the loop goes back to look for a stop request.
            if (output.revents == 0)
                continue;
        }
        const ssize_t count = read(descriptor, block.data(), block.size());
        // A count of 0 means that the last writer has closed the pipe. An interrupted read adds
        // nothing and is tried again.
        if (count == 0 || (count < 0 && errno != EINTR))
            return;
        errors.append(block.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        // With a terminal, the text would land in the middle of the program's screen, so it is
        // kept for the destructor.
        if (!HasTerminal())
            std::cerr << std::exchange(errors, {});
    }
}

}  // namespace

std::string DefaultHome(HomeKind kind) {
    // A chosen home is taken as it is, for the demo too.
    if (std::string chosen = Variable("LETTROVA_HOME"); !chosen.empty())
        return chosen;
    const std::string data = Variable("XDG_DATA_HOME");
    return (data.empty() ? Variable("HOME") + "/.local/share" : data) +
           (kind == HomeKind::Demo ? "/lettrova-demo" : "/lettrova");
}

std::string ShippedFilesFolder() {
    // bin/ and build/bin/ are one folder below it, libexec/lettrova/ two.
    const fs::path prefix = ProgramFolder().parent_path();
    // From /usr/bin this is /usr/share/lettrova. From /usr/libexec/lettrova it would be
    // /usr/libexec/share/lettrova, so one folder further up is used.
    const fs::path beside = prefix / "share/lettrova";
    return fs::is_directory(beside) ? beside : prefix.parent_path() / "share/lettrova";
}

void PrepareHome(const std::string& home, HomeKind kind, const std::string& shippedFiles) {
    const fs::path root = home;
    const fs::path shipped = shippedFiles;
    if (!fs::is_directory(shipped / "home"))
        throw LaunchError("the shipped files are missing from " + shippedFiles);

    MakeHomeFolder(root);
    // One file of the demo shows that it was copied before, so demo files deleted since then do
    // not come back.
    if (kind == HomeKind::Demo && !fs::exists(AsSpelled(root / "C/LETTROV/QX-DIR.3")))
        CopyMissingFiles(shipped / "demo", root);
    // This runs after the demo because files already present are kept: where both have a name, the
    // demo's file stays, apart from the programs' own files.
    CopyMissingFiles(shipped / "home", root);
    // Drive A may be a link to a disk that is not there now.
    for (const char* folder : {"A", "ports", "resident"}) {
        if (!fs::exists(fs::symlink_status(root / folder)))
            fs::create_directory(root / folder);
    }
}

std::string ReadHostFile(const std::string& path) {
    std::string contents;
    Check(host::ReadFile(path, contents), path);
    return contents;
}

std::optional<std::string> EarlierCrash() {
    const std::string cause = Variable(CrashVariable);
    return cause.empty() ? std::nullopt : std::optional(cause);
}

LaunchSession::LaunchSession(const std::string& home, HomeKind kind) {
    const fs::path root = fs::absolute(home);
    // The folder must exist before it can be opened for the lock.
    MakeHomeFolder(root);
    // The programs inherit the lock, so the home stays held even if the launcher is killed.
    lock_ = open(root.c_str(), O_RDONLY | O_DIRECTORY);
    if (lock_ < 0)
        throw LaunchError(home + ": " + std::strerror(errno));
    // A second launcher gives up at once instead of waiting for the first to end.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0)
        throw LaunchError(home + " is in use by another run of Lettrova");

    PrepareHome(root, kind, ShippedFilesFolder());
    EnterHome(root);
    host::InstallSignalHandlers();
    host::ClaimTerminal();
    // The programs that Run starts inherit both variables. The path is absolute, so it holds in
    // whatever folder they work.
    setenv("LETTROVA_HOME", root.c_str(), 1);
    setenv(host::TerminalHeldVariable, "1", 1);
}

LaunchSession::~LaunchSession() {
    // The terminal is given back first, so that the messages appear on the user's ordinary screen.
    host::ReleaseTerminal();
    std::cerr << errors_;
    close(lock_);
}

bool LaunchSession::HasProgram(std::string_view name) {
    return access((SuiteFolder() / name).c_str(), X_OK) == 0;
}

bool LaunchSession::Run(std::string_view name) {
    const fs::path executable = SuiteFolder() / name;
    std::array<int, 2> errorPipe{};
    // The pipe's own descriptors close when the program starts, but the copy that dup2 makes does
    // not carry that flag, so standard error stays open.
    const pid_t program = pipe2(errorPipe.data(), O_CLOEXEC) == 0 ? fork() : -1;
    if (program < 0)
        throw LaunchError("cannot start " + executable.string() + ": " + std::strerror(errno));
    if (program == 0) {
        dup2(errorPipe[1], STDERR_FILENO);
        execl(executable.c_str(), executable.c_str(), nullptr);
        // This is reached only if execl failed. The text goes through the pipe into the launcher's
        // messages.
        std::cerr << "lettrova: cannot start " << executable.string() << '\n';
        // Unlike exit, this skips the launcher's exit handlers and static destructors, which are
        // not the child's to run.
        _exit(static_cast<int>(ExitStatus::Failure));
    }

    // With this end left open in the launcher, the pipe would never report its end and Listen
    // would not return.
    close(errorPipe[1]);
    Listen(errorPipe[0], program, errors_);
    close(errorPipe[0]);
    int status = 0;
    // A signal may interrupt the wait; without another try, status would still be 0 and pass for
    // success.
    while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
    }
    // A crash is told only to the program that runs next.
    unsetenv(CrashVariable);
    if (WIFSIGNALED(status)) {
        const std::string cause = strsignal(WTERMSIG(status));
        Report(std::string(name) + " ended abnormally: " + cause);
        setenv(CrashVariable, (std::string(name) + ": " + cause).c_str(), 1);
    }
    // True needs a normal end with exit code 0; a signal or another code makes status nonzero.
    return status == 0;
}

void LaunchSession::Report(std::string_view line) {
    errors_.append("lettrova: ").append(line).append("\n");
}

}  // namespace lettrova
