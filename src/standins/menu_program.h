// The menu program: it chooses and defines lists, starts the other programs, and runs the [MAIN]
// section of a script.
#pragma once

namespace lettrova::standins {

void RunMenuProgram();

}  // namespace lettrova::standins
