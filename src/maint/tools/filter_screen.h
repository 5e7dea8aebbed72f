// Choosing what the record filter does.
#pragma once

#include <string>

#include "print/record_filter.h"

namespace lettrova::maint {

// Sets FilterOptions. False when no option is on, and for F10, which changes nothing.
bool EditFilterOptions();

// "ALL CAPS/-Space/-CTRL"
std::string FilterTitle(const FilterOptionSet& options);

}  // namespace lettrova::maint
