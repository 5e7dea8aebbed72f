// A home that has one of every file: the demo, a list with every kind of field, and what the
// programs leave behind them.
#pragma once

#include <map>
#include <string>

#include "support/test_home.h"

namespace lettrova::soak {

enum class SampleList { Members = 1, Suppliers, Sundry };

// The files' contents by their paths in the home.
const std::map<std::string, std::string>& Furniture();

void Furnish(const test::TestHome& home, SampleList current);

}  // namespace lettrova::soak
