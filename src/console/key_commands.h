// Commands that are typed as a sequence of keys, such as Ctrl-Q Ctrl-R.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/keyboard.h"

namespace lettrova {

// Characters after the first key of a sequence are given as control codes.
struct KeyBinding {
    std::vector<Keystroke> keys;
    int command;  // above PlainCharacterCommand
};
using CommandTable = std::span<const KeyBinding>;

inline constexpr int UnmatchedCommand = 0;
inline constexpr int PlainCharacterCommand = 1;

// Letters of either case, and [ \ ] ^ _, become their control codes.
char ToControlKey(char character);

// The first binding that begins with the keys typed so far, or null.
const KeyBinding* MatchKeySequence(CommandTable table, std::span<const Keystroke> typed);

// Reads keys until they make a command or cannot.
int ReadKeyCommand(CommandTable table, const std::function<Keystroke()>& keySource);

}  // namespace lettrova
