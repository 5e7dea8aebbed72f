// The `lettrova` command: prepares the home and runs one program after another.
#pragma once

#include <span>
#include <string>

#include "platform/program.h"

namespace lettrova::launcher {

ExitStatus Launch(std::span<const std::string> arguments);

}  // namespace lettrova::launcher
