// What the launcher needs of the host. Paths here are the host's own.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scope.h"

namespace lettrova {

// Its text is a complete sentence for the user.
struct LaunchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class HomeKind { Own, Demo };

// $LETTROVA_HOME, or else a folder in the user's data directory.
std::string DefaultHome(HomeKind kind);

// Where the shipped files are, beside the programs in a build tree and when installed.
std::string ShippedFilesFolder();

// Makes a home, or adds to it the shipped files that it lacks. The files that no operator changes
// are brought up to date; the demo's go only into a home that has no list directory yet.
void PrepareHome(const std::string& home, HomeKind kind, const std::string& shippedFiles);

std::string ReadHostFile(const std::string& path);

// Reads and empties the next-program slot.
std::optional<std::string> TakeNextProgram();

// What ended the program before this one, if it crashed: "qz-kav: Bus error".
std::optional<std::string> EarlierCrash();

// One run of the suite. It holds the home against other runs, and the terminal from one program to
// the next; what the programs write to standard error is shown when it gives the terminal back.
class LaunchSession : Pinned {
public:
    LaunchSession(const std::string& home, HomeKind kind);
    ~LaunchSession();

    // `name` is that of an executable beside this one.
    static bool HasProgram(std::string_view name);

    // False when the program failed or crashed. A request to stop is passed on to it. The program
    // that follows a crash finds its cause in EarlierCrash.
    bool Run(std::string_view name);

    void Report(std::string_view line);

private:
    int lock_ = -1;
    std::string errors_;
};

}  // namespace lettrova
