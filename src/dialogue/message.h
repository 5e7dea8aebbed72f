// Numbered operator messages.
#pragma once

#include <cstddef>
#include <string_view>

#include "dialogue/text_ids.h"

namespace lettrova {

struct Answer {
    char key = 'N';    // 'Y' or 'N'; to a message that is only acknowledged, '\r' or 'D'
    bool f10 = false;  // it was given with F10 or Esc

    bool IsYes() const { return key == 'Y'; }
};

// The answer to the last message that waited for one.
inline Answer MessageAnswer;

// A missing file turns every message off.
void OpenMessageFile(std::string_view name);

// What of a message's parameter is shown; the rest is cut off.
inline constexpr std::size_t MaxMessageParameter = 40;

// Shows a message and waits for its answer, unless it is of the kind that stays on the screen.
//
// With no terminal the text goes to standard error. A failure then fails the run, and a question
// ends it.
Answer ShowMessage(MessageId message, std::string_view parameter = {});

inline bool AskYesNo(MessageId message, std::string_view parameter = {}) {
    return ShowMessage(message, parameter).IsYes();
}

// A message that does not wait is still on the screen.
bool MessageBoxStanding();

// Closes a standing message, if there is one.
void CloseMessage();

}  // namespace lettrova
