// What a running script has answered in advance. The batch interpreter fills these; menus, choice
// boxes and prompts take from them while BatchRunning is set.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace lettrova {

// The menu choices of the last DO line.
inline std::deque<std::uint8_t> ChoiceQueue;

// The answer to every text prompt.
inline std::string BatchPromptAnswer;

// Takes the first choice off the queue; 0 when it is empty.
int TakeQueuedChoice();

}  // namespace lettrova
