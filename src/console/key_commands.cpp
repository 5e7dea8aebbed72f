#include "console/key_commands.h"

#include <algorithm>

#include "console/text.h"

namespace lettrova {

namespace {

constexpr std::uint8_t Delete = 127;

bool IsPlainCharacter(Keystroke key) {
    return key.character >= ' ' && key.character != Delete;
}

}  // namespace

char ToControlKey(char character) {
    const char upper = UpperCaseAscii(character);
    return upper >= 'A' && upper <= '_' ? static_cast<char>(upper - '@') : upper;
}

const KeyBinding* MatchKeySequence(CommandTable table, std::span<const Keystroke> typed) {
    const auto binding = std::ranges::find_if(table, [typed](const KeyBinding& candidate) {
        return std::ranges::mismatch(typed, candidate.keys).in1 == typed.end();
    });
    return binding == table.end() ? nullptr : &*binding;
}

int ReadKeyCommand(CommandTable table, const std::function<Keystroke()>& keySource) {
    std::vector<Keystroke> typed;
    while (true) {
        Keystroke key = keySource();
        if (key.character != 0) {
            const auto character = static_cast<char>(key.character);
            key = {static_cast<std::uint8_t>(typed.empty() ? character : ToControlKey(character))};
        }
        typed.push_back(key);

        const KeyBinding* binding = MatchKeySequence(table, typed);
        if (binding == nullptr)
            return typed.size() == 1 && IsPlainCharacter(key) ? PlainCharacterCommand
                                                              : UnmatchedCommand;
        if (binding->keys.size() == typed.size())
            return binding->command;
    }
}

}  // namespace lettrova
