// The names of a script's output files.
#pragma once

#include <string_view>

namespace lettrova {

// Sets Batch.outputName from the line's OUTFILE=NAME[/O], in which "+" marks the digits of a
// sequence number. Without one it is the first unused name made of the base name and the list's
// number: BTOUT001.000, BTOUT001.001 and so on.
void MakeBatchOutputName(std::string_view line);

}  // namespace lettrova
