// The DO commands of each section: what they queue and what they set.
#pragma once

#include <string_view>

#include "batch/script.h"

namespace lettrova {

// Runs one normalised DO line, replacing the ChoiceQueue.
void RunDoLine(std::string_view line, std::string_view section, const ScriptSetup& setup);

}  // namespace lettrova
