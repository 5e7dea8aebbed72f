// The arguments of the `lettrova` command.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lettrova::launcher {

struct CommandLine {
    std::optional<std::string> home;
    std::optional<std::string> script;
    std::optional<std::string> program;  // the name of its executable
    bool demo = false;
    bool help = false;
    bool version = false;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

CommandLine ParseCommandLine(std::span<const std::string> arguments);

// "QZ-MAINT.EXE" gives "qz-maint"; nothing for a name that is not one of the suite's programs.
std::optional<std::string> ExecutableName(std::string_view program);

std::string_view HelpText();

}  // namespace lettrova::launcher
