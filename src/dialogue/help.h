// F1 help.
#pragma once

#include <string>

namespace lettrova {

// The name of the screen in front, which is also the name of its help topic.
inline std::string HelpContext;

// A topic number that goes before HelpContext; 0 for none. Key bars and messages set it.
inline int ExplicitHelpTopic = 0;

inline constexpr int FallbackHelpTopic = 3;
inline constexpr int MenuHelpTopicBase = 10;
inline constexpr int MessageHelpTopicBase = 300;

void ShowHelp();

// Help without a context shows the topic seen last; this forgets it.
void ForgetHelpTopic();

}  // namespace lettrova
