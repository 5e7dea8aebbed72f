#pragma once

#include <string>

#include "soak/soak.h"

namespace lettrova::soak {

// Makes one random change, and says what it was.
std::string Mutate(std::string& bytes, Random& random);

}  // namespace lettrova::soak
