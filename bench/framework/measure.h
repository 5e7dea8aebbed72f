// Time and memory.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lettrova::bench {

struct Measurement {
    double seconds = 0;
    double peakHeapMiB = 0;  // of the largest process, sampled; mapped files do not count
};

// Does the work in a child process, so only what it leaves in files outlasts it.
Measurement Measure(const std::function<void()>& work);

// With no input. A command that fails throws.
void RunCommand(const std::vector<std::string>& command);

}  // namespace lettrova::bench
