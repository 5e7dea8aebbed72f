// Questions and answers line by line: on the screen, or through pipes when there is no terminal.
#pragma once

#include <string>
#include <string_view>

namespace lettrova::smalltools {

void Say(std::string_view text);
void SayLine(std::string_view text = {});

// Says a line that can still be read when the program has ended.
void SayLastingLine(std::string_view text);

// Ends the run when the input has no more answers.
std::string Ask(std::string_view question, int maxLength);

}  // namespace lettrova::smalltools
