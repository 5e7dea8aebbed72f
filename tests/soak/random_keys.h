#pragma once

#include <string>

#include "soak/soak.h"

namespace lettrova::soak {

// A key, a word or a key held down, written as for Terminal::Send. The odds favour what leads
// deeper into a program over what leaves it.
std::string RandomKeys(Random& random);

}  // namespace lettrova::soak
