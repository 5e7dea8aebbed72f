#include "platform/memory.h"

#include "platform/host.h"

namespace lettrova {

std::size_t FreeHeapBytes() {
    constexpr long long Budget = 160LL << 20;
    return static_cast<std::size_t>(host::TestSwitch("LETTROVA_TEST_HEAP").value_or(Budget));
}

}  // namespace lettrova
