// What the pre-pass and the coding program share: their start, the list, and giving up.
#pragma once

#include <string_view>

namespace lettrova::zipcoding {

// Starts the libraries, draws the background and, when a script is active, runs its [KAV] section
// up to the first DO line. Gives up when there is no list or no such section.
void StartProgram();

// Opens the current list's layout and data file, and a ZIP+4 session on them. Gives up when the
// list cannot be coded, or the engine's ranges are faulty. That there is no engine is for the
// caller to judge.
void OpenListForCoding();

// Both end a running script, the second as a failure.
[[noreturn]] void ReturnToMenu();
[[noreturn]] void GiveUp(std::string_view scriptReport);

}  // namespace lettrova::zipcoding
