// F1 help.
#pragma once

#include <string>
#include <string_view>

namespace lettrova {

// The name of the screen in front, which is also the name of its help topic.
inline std::string HelpContext;

// A topic number that goes before HelpContext; 0 for none. Key bars and messages set it.
inline int ExplicitHelpTopic = 0;

// Opening and closing a window of this name leaves HelpContext alone.
inline constexpr std::string_view HelpWindowName = "HELPWIN";

inline constexpr int FallbackHelpTopic = 3;
inline constexpr int MenuHelpTopicBase = 10;
inline constexpr int MessageHelpTopicBase = 300;

// Sets HelpContext to as much of the name as a context holds.
void SetHelpContext(std::string_view name);

void ShowHelp();

// Help without a context shows the topic seen last; this forgets it.
void ForgetHelpTopic();

}  // namespace lettrova
