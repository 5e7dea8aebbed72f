// A home that has one of every file: the demo, a list with every kind of field, and what the
// programs leave behind them.
#pragma once

#include <map>
#include <string>

#include "soak/soak.h"

namespace lettrova::soak {

enum class SampleList { Members = 1, Suppliers, Sundry };

// The files' contents by their paths in the home.
const std::map<std::string, std::string>& Furniture();

// The printer and some switches are chosen at random.
void Furnish(const test::TestHome& home, SampleList current, Random& random);

// Each list has the right indexes and counts, or else is marked as needing a rebuild.
void ExpectSoundLists();

}  // namespace lettrova::soak
