/*
 * Turns the arguments of the command into a CommandLine, or throws UsageError at the first one
 * that makes no sense. Program names go through ExecutableName, which reduces the accepted
 * spellings to one lower-case form, so that its results can be compared directly.
 */
#include "launcher/command_line.h"

#include "console/text.h"
#include "datastore/hand_off.h"

namespace lettrova::launcher {

std::optional<std::string> ExecutableName(std::string_view program) {
    for (std::string_view known :
         {MenuProgram, MaintenanceProgram, LayoutProgram, RebuildProgram, PrePassProgram,
          CodingProgram, PeriodicalsProgram, BulkStatementProgram, TransferProgram,
          TableEditorProgram, LabelConverterProgram, LabelDesignerProgram, FormDesignerProgram}) {
        // A name without a dot is kept whole, because substr then runs to the end.
        const std::string_view base = known.substr(0, known.find('.'));
        // Matches with or without the extension, in either case. A folder in front of the name or
        // another extension does not match.
        if (CompareTextNoCase(program, known) == 0 || CompareTextNoCase(program, base) == 0)
            return LowerCaseAscii(base);
    }
    return std::nullopt;
}

CommandLine ParseCommandLine(std::span<const std::string> arguments) {
    CommandLine command;
    // The loop has no step of its own, because an option may take the argument after it as well.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        // "--home=lists" gives "--home". Without an equals sign it is the whole argument, which is
        // how `value` tells the two forms apart.
        const std::string option = argument.substr(0, argument.find('='));
        const auto value = [&] {
            std::string text;
            // Only the first equals sign divides, so "--home=a=b" gives "a=b". In the other form
            // the next argument is taken whatever it looks like, even if it starts with a dash.
            if (option != argument)
                text = argument.substr(option.size() + 1);
            else if (next != arguments.end())
                text = *next++;
            // Covers "--home=", an empty argument and an option that stands last.
            if (text.empty())
                throw UsageError(option + " needs a value");
            return text;
        };

        // Options with a value are compared by `option`, the others by the whole argument, so
        // "--demo=1" is an unknown option. When an option is repeated, the last value counts.
        if (option == "--home")
            command.home = value();
        else if (option == "--script")
            command.script = value();
        else if (argument == "--demo")
            command.demo = true;
        else if (argument == "--help" || argument == "-h")
            command.help = true;
        else if (argument == "--version")
            command.version = true;
        else if (argument.starts_with('-'))
            throw UsageError("unknown option " + argument);
        else if (command.program)
            throw UsageError("only one program can be named");
        else if (command.program = ExecutableName(argument); !command.program)
            throw UsageError("unknown program " + argument);
    }
    return command;
}

std::string_view HelpText() {
    return R"(Usage: lettrova [--home DIR] [--demo] [--script FILE] [PROGRAM]

Keeps mailing lists of US addresses. Without PROGRAM it opens the menu.

  --home DIR     the folder that holds the lists and the settings; otherwise
                 $LETTROVA_HOME, or ~/.local/share/lettrova
  --demo         open the demo home, with sample lists: the first run makes
                 it, later runs find it as it was left; to start afresh,
                 remove ~/.local/share/lettrova-demo
  --script FILE  run a batch script; a run without a terminal needs one,
                 but for qz-lbcnv, which reads its answers from standard input
  PROGRAM        start there, such as qz-maint or qz-lbcnv, and end when
                 control would return to the menu (qz-rendx goes on to
                 qz-maint first, and qz-zsort to qz-kav)
  --help, --version

The exit status is 0 when all went well, 1 when a step failed or was refused,
and 2 for bad usage.
)";
}

}  // namespace lettrova::launcher
