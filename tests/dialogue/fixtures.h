// Small message, menu and help files, so that these tests do not hang on the shipped wording.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/video.h"
#include "dialogue/text_ids.h"
#include "support/test_home.h"

namespace lettrova::test {

inline constexpr MessageId Notice{1};  // does not wait
inline constexpr MessageId Refusal{2, true};
inline constexpr MessageId Question{3};

inline constexpr MenuId ShortMenu{1};     // F1, F3 and F10
inline constexpr MenuId MovementMenu{2};  // Home to PgDn alone
inline constexpr MenuId UpMenu{3};        // F2, F10 and Up

// Every other message is the question "Message ^?", and every other menu has F1, F2, F10 and Home
// to End.
void WriteMessagesAndMenus(const TestHome& home);

struct Topic {
    std::string name;
    std::string text;  // an empty one is absent
};

// The index lists every topic, the last first.
std::string MakeHelpFile(const std::vector<Topic>& topics);

std::string Reference(int topic, std::string_view text);

// The characters of one row of video memory, in UTF-8.
std::string TextAt(Point at, int width);

}  // namespace lettrova::test
