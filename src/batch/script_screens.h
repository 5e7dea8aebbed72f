// What the operator sees of a running script.
#pragma once

#include <string_view>

#include "batch/script.h"

namespace lettrova {

void ShowBatchBanner();
// Draws a border line over the banner; what lay beneath it is still put back at the end of the run.
void CoverBatchBanner();
void RemoveBatchBanner(ScriptDialect dialect);

// Both give false when the operator stops the run.
bool RunPause(std::string_view text);
bool RunDelay(int seconds);

}  // namespace lettrova
