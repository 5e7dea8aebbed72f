/*
 * Carries on a dialogue on the screen or, without a terminal, over standard output and input;
 * HasTerminal decides at each call. Ask puts its question through Say, then takes keys through
 * ReadTypedLine or a whole answer from standard input. Lasting lines also go to LeaveLastWords.
 */
#include "smalltools/line_console.h"

#include <algorithm>

#include "console/key_reader.h"
#include "console/text.h"
#include "console/text_window.h"
#include "platform/program.h"

namespace lettrova::smalltools {

namespace {

constexpr char Escape = '\x1B';

std::string ReadTypedLine(int maxLength) {
    std::string line;
    while (true) {
        const auto typed = static_cast<char>(ReadKeystroke().character);
        if (typed == '\r') {
            WriteLine();
            return line;
        }
        // Backspace takes one character, Escape the whole line. On an empty line both erase
        // nothing, so the question in front of it stays.
        if (typed == '\b' || typed == Escape) {
            const int erased = typed == Escape ? Length(line) : std::min(Length(line), 1);
            WriteText(RepeatText("\b \b", erased));
            line.resize(Length(line) - erased);
        } else if (!IsControl(typed) && Length(line) < maxLength) {
            line += typed;
            WriteText({&typed, 1});
        }
    }
}

}  // namespace

void Say(std::string_view text) {
    if (HasTerminal())
        WriteText(text);
    else
        WriteStandardOutput(TrimChar(text, TextEnd::Leading, '\a'));
}

void SayLine(std::string_view text) {
    Say(Concat(text, HasTerminal() ? "\r\n" : "\n"));
}

void SayLastingLine(std::string_view text) {
    if (HasTerminal())
        WriteLine(text);
    LeaveLastWords(WithoutLeadingBlanks(text));
}

std::string Ask(std::string_view question, int maxLength) {
    Say(question);
    if (HasTerminal())
        return ReadTypedLine(maxLength);

    // The answers come from standard input, whether or not a script is running.
    const std::optional<std::string> answer = ReadStandardInput();
    // The answer is echoed so that the output shows it behind its question. With none left, this
    // only ends the question's line before the halt.
    SayLine(answer.value_or(""));
    if (!answer) {
        LogUnattended(Concat(
            "There is no terminal, and the answers on standard input have run out: ", question));
        Halt(ExitStatus::Failure);
    }
    return SliceText(WithoutTrailingBlanks(*answer), 1, maxLength);
}

}  // namespace lettrova::smalltools
