// The internal-error screen and the history file ERROR.HST.
#pragma once

#include <string_view>

#include "platform/files.h"

namespace lettrova {

inline constexpr std::string_view HistoryFileName = "ERROR.HST";

// Begins every line of the history file.
inline constexpr std::string_view VersionText = "7.35d";

// For a program without the internal-error screen: a run-time error is shown until Return is
// pressed, since the menu that comes next would wipe it out unread.
void InstallPlainErrorReport();

// From now on a run-time error ends the program through the internal-error screen.
void InstallInternalErrorHandler();

// Appends the version text, a blank and `entry` as one line of at most `maxLength` characters.
DosError AppendErrorHistory(std::string_view entry, int maxLength = 255);

}  // namespace lettrova
