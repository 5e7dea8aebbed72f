// The heap budget.
#pragma once

#include <cstddef>

namespace lettrova {

// What a job may plan to use: a fixed, generous figure that tests can lower.
std::size_t FreeHeapBytes();

}  // namespace lettrova
